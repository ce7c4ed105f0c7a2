#pragma once
// The scene list: every scene by index and name with the function that builds it, the
// scene in play, and the load asked for (at the end of this frame, or in the background
// over a short stretch of game time).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bt::engine {

class SceneLoadJob;
class TraceLog;

class SceneList {
public:
    explicit SceneList(TraceLog& log) : log_(log) {}

    void add(std::string name, std::function<void()> build);
    int index(std::string_view name) const;  // -1 when unknown
    int count() const { return static_cast<int>(scenes_.size()); }
    // False, with a log line, for an index outside the list.
    bool exists(int index) const;
    const std::string& name(int index) const { return scenes_[static_cast<std::size_t>(index)].name; }
    void build(int index) const { scenes_[static_cast<std::size_t>(index)].build(); }

    // An unknown index is logged and asks for nothing; a background load of one never finishes.
    void requestLoad(int index);
    std::shared_ptr<SceneLoadJob> requestBackgroundLoad(int index);
    // Advances the background load by a frame's seconds; the scene to load now, if any.
    std::optional<int> due(float seconds);
    // The scene at index replaced the last one: a background load still going ends with it.
    void entered(int index);

    int current() const { return current_; }           // -1 before the first load
    std::uint32_t serial() const { return serial_; }   // counts every load, the same scene again too

private:
    struct Entry { std::string name; std::function<void()> build; };
    TraceLog& log_;
    std::vector<Entry> scenes_;
    int current_ = -1;
    std::uint32_t serial_ = 0;
    std::optional<int> pending_;
    std::shared_ptr<SceneLoadJob> background_;
};

}  // namespace bt::engine
