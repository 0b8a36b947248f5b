/*
 * Builds clips: Load keeps the file's bytes as they are and opens the file a second time just to
 * measure it, while Silence sets a length and leaves the bytes empty.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include <fmt/format.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/io/Files.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    auto clip = std::make_shared<AudioClip>();
    clip->encoded_ = ReadFile(file);

    // The mixer library can tell a length only with a sound device open.
    OggVorbis_File stream;
    if (ov_fopen(file.c_str(), &stream) != 0)
        throw FileError(fmt::format("{} is not Ogg Vorbis", file.string()));
    // -1 asks for the whole stream, with all parts of a chained file added up.
    clip->length_ = static_cast<float>(ov_time_total(&stream, -1));
    ov_clear(&stream);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Silence(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->length_ = seconds;
    return clip;
}

}  // namespace engine
