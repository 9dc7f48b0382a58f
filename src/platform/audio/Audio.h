// Sound for the game: what the module offers.
//
// - AudioMixer: named groups under "Master" (assets/audio/mixer.json) with exposed decibel parameters
//   (SetFloat, GetFloat, ClearFloat; -80 dB is silence); a group's volume is the product of the linear gains
//   up its chain. DecibelToLinear and LinearToDecibel convert.
// - AudioClip: sounds by name from assets/audio/clips.json (length, optional WAV file); unknown names have
//   length 0.
// - AudioSource (component): Play, PlayDelayed, PlayOneShot, Stop, Pause, UnPause, IsPlaying for the clip's
//   length, routed to a mixer group.
// - AudioOutput: headless with a recorder of what sounded; real output through SDL2 once EnableSdl is called.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipCatalogue.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Decibels.h"
