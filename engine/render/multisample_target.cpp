/*
 * Keeps one framebuffer with multisampled colour and depth renderbuffers, and copies its colour to
 * framebuffer 0. A frame calls bind(), draws, then calls resolve(); bind() reuses the target while
 * the request stays the same and otherwise rebuilds it. The first resolve() of each new target
 * also tests whether the driver accepts the copy.
 */
#include "engine/render/multisample_target.h"

#include "engine/render/gl.h"

#include <algorithm>
#include <array>

namespace bt::render {

namespace {

// The copy onto the screen wants the same colour format on both sides in OpenGL ES and
// WebGL: with or without alpha, as the screen's own buffer is.
GLenum screenColourFormat() {
    // A failed query leaves this at 0, which picks GL_RGB8.
    GLint alpha = 0;
    // The query reads whichever framebuffer is bound, so the screen's must be bound first; bind()
    // binds its own afterwards.
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::GetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, gl::isEs() ? GL_BACK : GL_BACK_LEFT,
                                            GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
    return alpha > 0 ? GL_RGBA8 : GL_RGB8;
}

void clearErrors() {
    // OpenGL may hold several error flags, each call returning one. The limit of 16 keeps a driver
    // that reports errors without end from hanging the frame.
    for (int i = 0; i < 16 && gl::GetError() != GL_NO_ERROR; ++i) {
    }
}

}  // namespace

MultisampleTarget::~MultisampleTarget() { release(); }

int MultisampleTarget::largestSamples() {
    GLint samples = 0;
    gl::GetIntegerv(GL_MAX_SAMPLES, &samples);
    return samples;
}

void MultisampleTarget::release() {
    if (framebuffer_) gl::DeleteFramebuffers(1, &framebuffer_);
    if (colour_) gl::DeleteRenderbuffers(1, &colour_);
    if (depth_) gl::DeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second release() harmless and force the next bind() to build.
    framebuffer_ = colour_ = depth_ = 0;
    asked_ = width_ = height_ = 0;
}

bool MultisampleTarget::bind(int samples, int width, int height, std::string& message) {
    // Compared with the samples asked for, not those given: with 8 asked and 4 given, comparing
    // the latter would rebuild the target every frame.
    if (framebuffer_ && samples == asked_ && width == width_ && height == height_) {
        gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return true;
    }
    release();
    const int given = std::min(samples, largestSamples());
    if (given < 2) {
        message = "the graphics driver gives no pictures with several samples per pixel";
        return false;
    }
    const GLenum colourFormat = screenColourFormat();
    gl::GenRenderbuffers(1, &colour_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, colour_);
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, given, colourFormat, width, height);
    gl::GenRenderbuffers(1, &depth_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, depth_);
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, given, GL_DEPTH_COMPONENT24, width, height);
    gl::BindRenderbuffer(GL_RENDERBUFFER, 0);
    gl::GenFramebuffers(1, &framebuffer_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
        release();
        message = "the graphics driver cannot draw into a picture with " + std::to_string(given) +
                  " samples per pixel";
        return false;
    }
    asked_ = samples;
    width_ = width;
    height_ = height;
    resolveChecked_ = false;
    return true;
}

bool MultisampleTarget::resolve(std::string& message) {
    if (!framebuffer_) return false;
    // Old errors are dropped so that the check below does not blame this copy for them.
    if (!resolveChecked_) clearErrors();
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl::BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // A tiling graphics card (a phone's) need not write the samples out to memory at all.
    if (gl::InvalidateFramebuffer) {
        const std::array<GLenum, 2> drawn = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
        // This must follow the copy, since the samples' contents are undefined from here on.
        gl::InvalidateFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLsizei>(drawn.size()), drawn.data());
    }
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (resolveChecked_) return true;
    // Set before the result is known, so the errors are read once per target; later calls return
    // true unchecked.
    resolveChecked_ = true;
    if (gl::GetError() == GL_NO_ERROR) return true;
    message = "the graphics driver would not copy the antialiased picture onto the screen";
    return false;
}

}  // namespace bt::render
