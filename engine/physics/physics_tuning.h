#pragma once
// Every tuned value of the block world. Bullet's defaults let a full tower creep and
// fall within a minute; these make a 54-block tower stand still for minutes and let a
// pushed block slide out cleanly. Change them only together with the tower tests.
namespace bt::phys::tuning {

inline constexpr float gravity = -9.81f;

// Grippy enough that resting blocks do not creep (Bullet multiplies the two: 0.49).
inline constexpr float friction = 0.7f;
// Wooden blocks do not bounce, and any bounce keeps a resting tower jittering.
inline constexpr float restitution = 0.f;
// Used when a dynamic body is given no usable mass; the blocks weigh this much.
inline constexpr float defaultMass = 1.f;
// Every dynamic body also gets a friction anchor (CF_HAS_FRICTION_ANCHOR, set where
// bodies are made): without it stacked blocks slowly slide off each other (but see below).

// 60 Hz (and 90 Hz) steps let the tower creep; 120 Hz holds it. Solver passes are most
// of the cost of an awake tower: 8 keep a settled tower within 0.009 of where it was
// built (20 give 0.003, 6 already let it sag past 0.01) at half the cost of 20.
inline constexpr float stepSeconds = 1.f / 120.f;
inline constexpr int solverIterations = 8;
// Enough internal steps for the longest frame the engine passes (0.1 s), so physics
// keeps real time; frames beyond that lose the excess instead of piling up work.
inline constexpr int maxStepsPerCall = 12;

// For this long after a push, while a block not being pushed leans between these tilts
// (degrees off upright), blocks hold no friction anchors (see above): a tower starting to
// tip then falls as a converged solver (60 passes at 240 Hz) lets it, at no cost. Only
// then: without anchors a tower settling as it was built, or kept awake for a minute,
// creeps past 0.01. Leaning, not turning: pushes turn the blocks around them (which lean
// less than 0.1 degrees), and a tower pushed to and fro crept 0.1 in a minute.
inline constexpr float tipWatchSeconds = 4.f;
inline constexpr float leanStartDegrees = 0.1f;
inline constexpr float leanFallenDegrees = 10.f;

// Sleeping on: a settled tower falls asleep and then costs nothing to step. Bullet's usual
// thresholds (0.8 units/s, 1 rad/s) let a tower that has just lost a floor's support sleep
// in its first degrees of tipping; below these a block is truly still, and a block that
// stays so this long sleeps (also after a push woke it). Half a second, not Bullet's 2,
// lets a tower sleep between the free-play bot's pushes a second apart.
inline constexpr float sleepLinearSpeed = 0.2f;
inline constexpr float sleepAngularSpeed = 0.2f;
inline constexpr float secondsBeforeSleep = 0.5f;

// Manifold points this close count as touching.
inline constexpr float touchDistance = 0.001f;
// Contacts flicker, and a landing block often pops off the ground for a few steps; a
// pair counts as apart only after this many internal steps (8 frames at 60 Hz) apart,
// so one landing is one contact. Shorter spans report about one landing in ten twice.
inline constexpr int stepsApartBeforeEnd = 16;

// Bullet's pools of contact manifolds and collision algorithms start with room for 4096
// each, megabytes written through when a world is made (twice before the first frame).
// A 54-block tower falling apart touches up to about 400 pairs; past the pool Bullet takes
// memory from the heap, so this bounds only start-up work, never what a world can hold.
inline constexpr int pooledPairs = 1024;

// Two boxes whose places relative to each other moved less than this since their contacts
// were last searched (in units, and in each entry of the turn between them) keep those
// contacts. Bullet drops a point only 0.02 away; the settled tower's drift is the same at
// 1e-4, 3e-4 and 1e-3, and at 1e-3 an awake tower searches a seventh as often.
inline constexpr float stillPairTolerance = 1e-3f;

// Flat meshes (a ground quad) still get a box with some thickness to collide with.
inline constexpr float minHalfExtent = 0.01f;

}  // namespace bt::phys::tuning
