// Animation stand-ins for views: what the module offers.
//
// - SkeletonAnimation (component): skeletal animation by skeleton name from assets/anim/skeletons.json, with an
//   AnimationState of tracks (set, queue and empty animations, loop, time scales), TrackEntry callbacks (Start,
//   Interrupt, End, Complete, user events), skins, bones the game can move, and what the world draws
//   (sprite name, colour, size, sorting layer and order).
// - ParticleSystem (component): play, stop, pause, alive and emitting, durations from its fields or from
//   assets/anim/particles.json, a stop notification once per play (callbacks, OnStopped, stop action).
// - ClipPlayer (component): named clips from assets/anim/clips.json, events, completion once per play, speed,
//   and recorded state-machine parameters.
//
// Every completion callback runs exactly once, also when the animation is missing (length 0) or is replaced.
#pragma once

#include "platform/anim/AnimationState.h"
#include "platform/anim/Bone.h"
#include "platform/anim/ClipCatalogue.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/IParticleSystemStoppedHandler.h"
#include "platform/anim/ParticleCatalogue.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"
