/*
 * Keeps sounds by id and loads them as late as it can: add() only records name and file, prepare()
 * opens the file and settles the kind, and buffer() decodes a short clip into an OpenAL buffer
 * that later plays share. prepare() must come first, as buffer() gives 0 for an unread sound.
 * Whoever creates or frees buffers here needs the right context current.
 */
#include "runtime/audio/SoundBank.h"

#include <AL/al.h>

#include "runtime/audio/OggFile.h"
#include "runtime/core/Log.h"

namespace rt {

namespace {

void say(Log* log, const std::string& text) {
  if (log) log->line(text);
}

ALenum format_of(int channels) { return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }

// Zeroing the number makes a second call harmless and lets buffer() see that nothing is loaded.
void delete_buffer(unsigned& buffer) {
  if (buffer) alDeleteBuffers(1, &buffer);
  buffer = 0;
}

}  // namespace

SoundBank::~SoundBank() {
  for (auto& [id, sound] : sounds_) {
    delete_buffer(sound.buffer);
    delete_buffer(sound.mono_buffer);
  }
}

void SoundBank::add(SoundId id, std::string name, std::filesystem::path file) {
  remove(id);
  Sound& sound = sounds_[id];
  sound.name = std::move(name);
  sound.file = std::move(file);
}

SoundId SoundBank::add_runtime(std::filesystem::path file) {
  const SoundId id = next_runtime_id_++;
  add(id, "", std::move(file));
  return id;
}

void SoundBank::remove(SoundId id) {
  auto it = sounds_.find(id);
  if (it == sounds_.end()) return;
  delete_buffer(it->second.buffer);
  delete_buffer(it->second.mono_buffer);
  sounds_.erase(it);
}

SoundId SoundBank::find(std::string_view name) const {
  // Runtime sounds have empty names and are passed over.
  for (const auto& [id, sound] : sounds_)
    if (!sound.name.empty() && sound.name == name) return id;
  return kNoSound;
}

const SoundBank::Sound* SoundBank::prepare(SoundId id, Log* log) {
  auto it = sounds_.find(id);
  if (it == sounds_.end()) {
    say(log, "audio: no sound " + std::to_string(id));
    return nullptr;
  }
  Sound& sound = it->second;
  // The file is examined once; a broken sound stays broken, so its fault is logged once and later
  // plays fail quietly.
  if (sound.kind == Sound::Kind::unread) {
    auto ogg = OggFile::open(sound.file);
    if (!ogg) {
      say(log, "audio: cannot play " + sound.file.string());
      sound.kind = Sound::Kind::broken;
    } else {
      sound.rate = ogg->rate();
      sound.channels = ogg->channels();
      sound.frames = ogg->frames();
      if (sound.channels > 2) {
        say(log, "audio: more than two channels in " + sound.file.string());
        sound.kind = Sound::Kind::broken;
      } else {
        sound.kind = ogg->seconds() > kStreamAboveSeconds ? Sound::Kind::streamed : Sound::Kind::whole;
      }
    }
  }
  return sound.kind == Sound::Kind::broken ? nullptr : &sound;
}

unsigned SoundBank::buffer(SoundId id, bool mono, Log* log) {
  auto it = sounds_.find(id);
  if (it == sounds_.end() || it->second.kind != Sound::Kind::whole) return 0;
  Sound& sound = it->second;
  // A mono clip serves both uses from one buffer. A stereo clip played plainly and from an emitter
  // is decoded twice and holds two.
  const bool own_channels = !mono || sound.channels == 1;
  unsigned& target = own_channels ? sound.buffer : sound.mono_buffer;
  if (!target && !decode(sound, !own_channels, log)) return 0;
  return target;
}

bool SoundBank::decode(Sound& sound, bool mono, Log* log) {
  auto ogg = OggFile::open(sound.file);
  std::vector<std::int16_t> pcm;
  if (ogg) ogg->read(pcm, ogg->frames(), mono);
  // Covers a failed open as well as a read that gave nothing. A clip that decodes in part is kept
  // as far as it got.
  if (pcm.empty()) {
    say(log, "audio: cannot decode " + sound.file.string());
    sound.kind = Sound::Kind::broken;
    return false;
  }
  unsigned& target = mono ? sound.mono_buffer : sound.buffer;
  alGetError();  // an earlier call's error must not be taken for this one's
  alGenBuffers(1, &target);
  alBufferData(target, format_of(mono ? 1 : sound.channels), pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), sound.rate);
  if (alGetError() != AL_NO_ERROR) {
    say(log, "audio: cannot load " + sound.file.string());
    // The kind stays whole, unlike after a failed decode, so the next play tries again.
    delete_buffer(target);
    return false;
  }
  return true;
}

}  // namespace rt
