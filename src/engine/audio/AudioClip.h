#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// An Ogg Vorbis sound held in memory, still compressed. It never changes, and may be loaded on any thread.
class AudioClip {
public:
    /// Throws std::runtime_error, naming the file, when it is missing or no Ogg Vorbis.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file);
    /// A clip that only takes time.
    static std::shared_ptr<const AudioClip> Silence(float seconds);

    /// In seconds.
    float Length() const { return length_; }
    const std::string& Encoded() const { return encoded_; }

private:
    std::string encoded_;
    float length_ = 0;
};

}  // namespace engine
