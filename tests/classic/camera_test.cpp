// The camera buttons: the rig circles the tower's axis, the view zooms within 72 to
// 130 degrees, and the left button's held flag outlives its scene.
#include "classic_fixture.h"

#include "platform/rendering.h"

namespace bt::testing {
namespace {

using Camera = ClassicTest;

// A step is 0.5 degrees and the result is clamped: 72.3 - 0.5 = 71.8 becomes 72, and 72 + 116 *
// 0.5 is exactly 130. A view set outside the range, such as 60 or 150, is brought to the nearer
// limit within one frame.
TEST_F(Camera, ZoomStaysWithinItsLimitsAndStepsHalfADegreeAFrame) {
    struct Case { const char* button; float from; int frames; float to; };
    for (Case c : {Case{"zoomarti", 72.3f, 1, 72}, {"zoomarti", 72, 1, 72}, {"zoomarti", 60, 1, 72}, {"zoomarti", 100, 10, 95},
                   {"zoomeksi", 129.8f, 1, 130}, {"zoomeksi", 150, 1, 130}, {"zoomeksi", 72, 116, 130}, {"zoomeksi", 72, 115, 129.5f}}) {
        load("2kisioyunekrani");
        ObjectRef camera = currentCamera();
        // Set after the load, because the new scene brings its own camera with its own field of
        // view.
        setFieldOfView(camera, c.from);
        pressWidget(c.button);  // the press frame already zooms
        frames(c.frames - 1);
        EXPECT_FLOAT_EQ(fieldOfView(camera), c.to) << c.button << " from " << c.from << " for " << c.frames;
        releaseWidget(c.button);
        // releaseWidget runs a frame too. An unchanged value shows that the release takes effect
        // before that frame could zoom.
        EXPECT_FLOAT_EQ(fieldOfView(camera), c.to) << "released: " << c.button;
    }
}

// Each tower scene opens inside the zoom range, so the first frame of either button
// zooms the way its picture says.
TEST_F(Camera, TowerScenesStartInsideTheZoomRange) {
    for (const char* scene : {"2kisioyunekrani", "freeoyunekrani"}) {
        struct Case { const char* button; float step; };
        for (Case c : {Case{"zoomarti", -0.5f}, {"zoomeksi", +0.5f}}) {
            // Loaded anew for each button, so that start is the scene's own value and not the one
            // the other button left.
            load(scene);
            float start = fieldOfView(currentCamera());
            EXPECT_GT(start, 72.f) << scene;
            EXPECT_LT(start, 130.f) << scene;
            pressWidget(c.button);
            EXPECT_FLOAT_EQ(fieldOfView(currentCamera()), start + c.step) << scene << " " << c.button;
            releaseWidget(c.button);
        }
    }
}

TEST_F(Camera, CirclingKeepsTheTowerAheadAndComesBackInOneTurn) {
    for (const char* button : {"butonsag", "butonsol"}) {
        load("2kisioyunekrani");
        ObjectRef rig = find("kamera");
        Vec3 start = position(rig);
        // The point 4.5837 ahead of the rig along its own forward axis. If the rig turns as it
        // circles, this point stays put, which the half-way check below relies on.
        Vec3 centre = start + rotateVector(rotation(rig), {0, 0, 4.5837f});
        EXPECT_NEAR(centre.x, 0, 1e-3f) << "the orbit's centre is the tower's axis";
        EXPECT_NEAR(centre.z, 0, 1e-3f);
        pressWidget(button);
        // With the press frame this makes 216 frames, half of the 432 in a full turn. One frame
        // turns the rig 360 / 432, about 0.83 degrees.
        frames(215);
        Vec3 half = position(rig);
        Vec3 ahead = half + rotateVector(rotation(rig), {0, 0, 4.5837f});
        EXPECT_NEAR((ahead - centre).length(), 0, 0.1f) << "up to the frame steps' error: " << button;
        // Half way round, the rig stands across the circle's diameter, 2 * 4.5837 = 9.1674 from
        // its start.
        EXPECT_NEAR((half - start).length(), 2 * 4.5837f, 0.1f) << "half way round: " << button;
        EXPECT_FLOAT_EQ(half.y, start.y);
        frames(432 - 216);
        releaseWidget(button);
        // A single step covers about 0.067, more than the tolerance, so a turn that is one frame
        // too long or too short would show.
        EXPECT_NEAR((position(rig) - start).length(), 0, 0.05f) << button;
    }
}

TEST_F(Camera, LeftButtonHeldIntoTheNextSceneKeepsCirclingUntilReleased) {
    load("2kisioyunekrani");
    pressWidget("butonsol");
    // No release is sent before the load. The left button's flag is class-wide, so the new scene
    // finds it still set.
    load("2kisioyunekrani");
    Vec3 start = position(find("kamera"));
    frames(30);
    EXPECT_GT((position(find("kamera")) - start).length(), 1.f);
    // Pressing and releasing the new scene's button clears the flag. The position is taken only
    // afterwards, since the rig may still move in the press frame.
    tapWidget("butonsol");
    Vec3 stopped = position(find("kamera"));
    frames(30);
    EXPECT_EQ(position(find("kamera")), stopped);

    pressWidget("butonsag");
    load("2kisioyunekrani");
    start = position(find("kamera"));
    frames(30);
    EXPECT_EQ(position(find("kamera")), start) << "the right button's flag ends with its scene";
}

}  // namespace
}  // namespace bt::testing
