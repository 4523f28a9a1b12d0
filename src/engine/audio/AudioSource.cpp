/*
 * Tracks a clip's state and position by the real-time clock, and passes each change on to the
 * mixer if there is one. The position is a saved playhead plus the time since then at the present
 * pitch. A change of pitch, loop or state while playing must therefore save the playhead first,
 * through `AdvancePlayhead`.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Random.h"

namespace keepward {
namespace {

// A variation of 0.1 gives a factor between 0.9 and 1.1.
float DrawDetune(float variation) { return 1 + Random::Cosmetic().Range(-variation, variation); }

}  // namespace

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::SetClip(AudioClip value) {
  // Setting the same clip again lets it play on.
  if (value == clip) return;
  Stop();
  clip = std::move(value);
}

void AudioSource::Play() {
  if (!clip || !IsEnabled() || !Owner().IsActiveInHierarchy()) return;
  Stop();
  state = State::Playing;
  playhead = 0;
  playheadTime = Time::RealNow();
  detune = DrawDetune(pitchVariation);
  if (Mixer* mixer = Audio().GetMixer()) voice = mixer->Play(clip, Settings());
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  Audio().PlayOneShot(oneShot, {volume * volumeScale, pitch * DrawDetune(pitchVariation), pan});
}

void AudioSource::Stop() {
  state = State::Stopped;
  if (voice == VoiceId::None) return;
  if (Mixer* mixer = Audio().GetMixer()) mixer->Stop(voice);
  voice = VoiceId::None;
}

void AudioSource::Pause() {
  // A clip that has run out becomes stopped here, and so can't be paused.
  AdvancePlayhead();
  if (state != State::Playing) return;
  state = State::Paused;
  if (Mixer* mixer = Audio().GetMixer()) mixer->SetPaused(voice, true);
}

void AudioSource::Resume() {
  if (state != State::Paused) return;
  state = State::Playing;
  // Restarts the count from now, so that the time spent paused isn't added to the playhead.
  playheadTime = Time::RealNow();
  if (Mixer* mixer = Audio().GetMixer()) mixer->SetPaused(voice, false);
}

bool AudioSource::IsPlaying() const {
  return state == State::Playing && (loop || Playhead() < clip.Length());
}

PlaySettings AudioSource::Settings() const {
  return PlaySettings{volume, pitch * detune, pan, loop}.Clamped();
}

void AudioSource::ApplySettings() {
  if (state == State::Stopped) return;
  if (Mixer* mixer = Audio().GetMixer()) mixer->Adjust(voice, Settings());
}

float AudioSource::Playhead() const {
  // From 1 second, 2 seconds later at a pitch of 1.5, this gives 4; a looping clip of 3 seconds is
  // then at 1.
  const float seconds = playhead + (Time::RealNow() - playheadTime) * Settings().pitch;
  return loop ? std::fmod(seconds, clip.Length()) : seconds;
}

void AudioSource::AdvancePlayhead() {
  if (state != State::Playing) return;
  if (!IsPlaying()) state = State::Stopped;
  // `Playhead` reads the old time, so the time must be renewed after it.
  playhead = Playhead();
  playheadTime = Time::RealNow();
}

}  // namespace keepward
