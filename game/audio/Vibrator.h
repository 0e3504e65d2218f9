#pragma once
// A short buzz of the device. A phone build hands it to the system; on the
// desktop it rumbles the first haptic device or game pad there is, and with
// none it only logs. Headless it is only a "vibrate" event on the stream, so
// tests and scripts can see it. The device is opened on the first pulse and
// closed with SDL at exit.
namespace game {

class Vibrator {
public:
    static void Pulse(int milliseconds);
};

}  // namespace game
