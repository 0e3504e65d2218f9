#pragma once
// A sound by name ("sfx_3" is <sounds>/sfx_3.wav), loaded once and shared.
#include <string>
#include <vector>

struct Mix_Chunk;

namespace eng {

class AudioClip {
public:
    // Null (logged once) when the file is missing or not a WAV.
    static const AudioClip* Get(const std::string& name);
    // The clip played at another speed (2 = an octave up, half as long),
    // made once from the clip and kept like it.
    static const AudioClip* Get(const std::string& name, float pitch);
    static void UnloadAll();
    // Whether <sounds>/<name>.wav is there, without loading it.
    static bool Exists(const std::string& name);

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }
    Mix_Chunk* chunk() const { return chunk_; }  // null on the null device
    // Peak of the samples in 0..1; tests use it to tell silence.
    float peak() const { return peak_; }

    AudioClip(std::string name, float duration, float peak, Mix_Chunk* chunk)
        : name_(std::move(name)), duration_(duration), peak_(peak), chunk_(chunk) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

private:
    std::vector<float> ownSamples_;  // a pitched copy's frames, which its chunk points into
    std::string name_;
    float duration_;
    float peak_;
    Mix_Chunk* chunk_;
};

}  // namespace eng
