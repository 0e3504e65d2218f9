#pragma once
// Makes acknowledged writes to the data folder last. On a desktop a file is
// durable once written (the stores sync it themselves). In the browser the
// data folder lives in memory, mirrored to IndexedDB: every acknowledged write
// schedules a copy (a short debounce gathers a burst of them), and the page
// being hidden goes through the app's background path and copies at once.
namespace eng {

class SaveSync {
public:
    static void Install();  // once, at start
    static void Written();  // after a write the caller will report as done
};

}  // namespace eng
