#pragma once
// An offscreen picture with several samples per pixel (colour and depth) that the 3D
// scene is drawn into and that is then resolved onto the screen, one colour per pixel.
// It follows the drawable's size, so a resized window or a new drawing scale in the
// page gets a target of its own size.
#include <string>

namespace bt::render {

class MultisampleTarget {
public:
    MultisampleTarget() = default;
    ~MultisampleTarget();  // needs the context that made it to be current
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    // Binds a target of width x height with `samples` samples (at most the driver's
    // largest) for drawing, making it anew when the size or samples changed. False, with
    // the reason in message, when the driver cannot give one.
    bool bind(int samples, int width, int height, std::string& message);

    // Copies what was drawn onto the screen's framebuffer, which is bound afterwards.
    // False, with the reason in message, when the driver would not copy it (asked of it
    // once for each target made; the screen then holds nothing of this frame).
    bool resolve(std::string& message);

    // The driver's largest number of samples per pixel for a target; needs a current context.
    static int largestSamples();

private:
    void release();

    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;  // 0 for none
    int asked_ = 0, width_ = 0, height_ = 0;  // what the target was made for
    bool resolveChecked_ = false;
};

}  // namespace bt::render
