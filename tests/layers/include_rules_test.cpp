// Reads the includes of every source file and checks them against the layers:
// app -> scenes -> game, ui -> ads -> platform <- engine, with the class-wide state that
// game and ui share in shared/, which both may include. game and ui never include each
// other; a behaviour includes an ads header, never its code; the engine never sees the
// game; the platform sees only itself and the standard library; the engine's core sees
// neither SDL nor the browser, nor the backends built on them. Folders stack as floors:
// no folder includes one that leads back to it, directly or through others. Tests and
// benchmarks may include anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string from;  // the including file, from the source root
    int line = 0;
    std::string target;
    bool quoted = false;
};

// The layer a path from the source root belongs to: game/bomb/x.h is "game".
std::string layerOf(const std::string& path) {
    const auto slash = path.find('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

const std::set<std::string> behaviourLayers = {"game", "ui", "ads"};
const std::set<std::string> checkedLayers = {"app", "scenes", "game", "ui", "ads", "shared", "platform", "engine"};

// Quoted includes each layer may make.
const std::map<std::string, std::set<std::string>> allowed = {
    {"app", {"app", "scenes", "engine", "platform"}},  // main() starts the engine on the game's scenes
    {"scenes", {"scenes", "game", "ui", "ads", "shared", "platform"}},
    {"game", {"game", "ads", "shared", "platform"}},
    {"ui", {"ui", "ads", "shared", "platform"}},
    {"ads", {"ads", "platform"}},
    {"shared", {"shared", "platform"}},
    {"platform", {"platform"}},
    {"engine", {"engine", "platform"}},
};

// A standard library header: a bare name such as <vector> or <cstdint>, or one the library
// still keeps under experimental/ (<experimental/coroutine> where <coroutine> is missing).
bool isStandard(const std::string& target) {
    const std::string name = target.starts_with("experimental/") ? target.substr(13) : target;
    return name.find_first_of("./") == std::string::npos;
}

// The backends bring the window, the sound device and the browser's loop to the engine's
// core, which knows them only through its own interfaces.
const std::string core = "engine/core/";
const std::vector<std::string> backendFolders = {"engine/backends/"};
const std::vector<std::string> backendLibraries = {"SDL", "emscripten/"};

bool startsWithAny(const std::string& text, const std::vector<std::string>& prefixes) {
    for (const std::string& p : prefixes)
        if (text.starts_with(p)) return true;
    return false;
}

// What is wrong with one include, or "" when it keeps to the layers.
std::string fault(const Include& inc) {
    const std::string layer = layerOf(inc.from);
    if (inc.from.starts_with(core)) {
        if (startsWithAny(inc.target, backendLibraries)) return "the engine's core includes no SDL or browser header; a backend does";
        if (inc.quoted && startsWithAny(inc.target, backendFolders)) return "the engine's core may not include a backend";
    }
    if (!inc.quoted) {
        if (layer == "engine" || isStandard(inc.target)) return "";
        return layer + " may include only standard headers in <>, not an outside library";
    }
    const std::string to = layerOf(inc.target);
    if (!allowed.at(layer).contains(to)) return layer + " may not include " + (to.empty() ? inc.target : to);
    if (behaviourLayers.contains(layer) && behaviourLayers.contains(to) && layer != to && !inc.target.ends_with(".h"))
        return "a behaviour may include another behaviour's header only";
    return "";
}

std::vector<Include> includesOf(const fs::path& root, const fs::path& file) {
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    const std::string from = fs::relative(file, root).generic_string();
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch m;
        if (!std::regex_search(text, m, directive)) continue;
        Include inc{from, line, m[2], m[1] == "\""};
        // A quoted include beside the file ("bomb_run.h") is named from the root.
        if (inc.quoted && !fs::exists(root / inc.target) && fs::exists(file.parent_path() / inc.target))
            inc.target = fs::relative(file.parent_path() / inc.target, root).generic_string();
        found.push_back(inc);
    }
    return found;
}

std::vector<Include> everyInclude(const fs::path& root) {
    std::vector<Include> all;
    for (const auto& layer : checkedLayers) {
        if (!fs::exists(root / layer)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            for (Include& inc : includesOf(root, entry.path())) all.push_back(std::move(inc));
        }
    }
    return all;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Each include from one folder into another that leads back to the first, directly or
// through other folders: an arrow that runs back up.
std::vector<std::string> loopsAmongFolders(const std::vector<Include>& includes) {
    std::map<std::string, std::set<std::string>> arrows;
    std::map<std::pair<std::string, std::string>, const Include*> example;
    for (const Include& inc : includes) {
        if (!inc.quoted || !checkedLayers.contains(layerOf(inc.target))) continue;
        const std::string from = folderOf(inc.from), to = folderOf(inc.target);
        if (from == to) continue;
        arrows[from].insert(to);
        example.try_emplace({from, to}, &inc);
    }
    auto reaches = [&](const std::string& start, const std::string& goal) {
        std::set<std::string> seen{start};
        std::vector<std::string> open{start};
        while (!open.empty()) {
            const std::string at = open.back();
            open.pop_back();
            if (at == goal) return true;
            for (const std::string& next : arrows[at])
                if (seen.insert(next).second) open.push_back(next);
        }
        return false;
    };
    std::vector<std::string> loops;
    for (const auto& [pair, inc] : example)
        if (reaches(pair.second, pair.first))
            loops.push_back(inc->from + ":" + std::to_string(inc->line) + " includes " + inc->target + ": " + pair.second +
                            " leads back to " + pair.first);
    return loops;
}

std::vector<std::string> faultsUnder(const fs::path& root) {
    std::vector<std::string> faults;
    for (const Include& inc : everyInclude(root))
        if (std::string why = fault(inc); !why.empty())
            faults.push_back(inc.from + ":" + std::to_string(inc.line) + " includes " + inc.target + ": " + why);
    return faults;
}

std::string listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += "\n  " + l;
    return text;
}

TEST(Layers, EveryIncludeKeepsToTheLayers) {
    const auto faults = faultsUnder(BT_SOURCE_DIR);
    EXPECT_TRUE(faults.empty()) << "includes across the layers:" << listed(faults);
}

TEST(Layers, NoFolderLeadsBackToItself) {
    const auto loops = loopsAmongFolders(everyInclude(BT_SOURCE_DIR));
    EXPECT_TRUE(loops.empty()) << "includes that run back up:" << listed(loops);
}

// A source tree of a few files in the temporary folder, gone with the test.
struct SmallTree {
    explicit SmallTree(const std::string& name)
        : root(fs::temp_directory_path() / (name + std::to_string(::testing::UnitTest::GetInstance()->random_seed()))) {
        fs::remove_all(root);
    }
    ~SmallTree() { fs::remove_all(root); }
    void write(const std::string& path, const std::string& text) const {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    const fs::path root;
};

// The rules themselves, on a small tree that breaks each of them once.
TEST(Layers, EachForbiddenArrowIsFound) {
    SmallTree tree("bt-layers-");
    auto write = [&](const std::string& path, const std::string& text) { tree.write(path, text); };
    write("platform/p.h", "#include <vector>\n#include <experimental/coroutine>\n#include \"platform/q.h\"\n");
    write("platform/q.h", "#include \"engine/core/e.h\"\n");
    write("engine/core/e.h", "#include <SDL.h>\n#include \"platform/p.h\"\n#include \"game/bomb/b.h\"\n"
                             "#include \"engine/backends/sdl/w.h\"\n#include <emscripten/emscripten.h>\n"
                             "#include \"engine/backends/web/l.h\"\n#include \"SDL_mixer.h\"\n#include <glm/vec3.hpp>\n");
    write("engine/backends/sdl/w.h", "#include <SDL.h>\n#include \"engine/core/e.h\"\n");
    write("game/bomb/b.h", "#include \"platform/p.h\"\n#include \"ui/u.h\"\n#include \"engine/core/e.h\"\n");
    write("game/bomb/b.cpp", "#include \"ads/a.cpp\"\n#include <glm/glm.hpp>\n#include <experimental/../SDL.h>\n");
    write("ads/a.h", "#include \"shared/c.h\"\n");
    write("ads/a.cpp", "#include \"a.h\"\n");
    write("shared/c.h", "#include \"platform/p.h\"\n#include \"game/bomb/b.h\"\n");
    write("ui/u.h", "#include \"scenes/s.h\"\n#include \"shared/c.h\"\n#include \"ads/a.h\"\n");
    write("ui/u.cpp", "#include \"u.h\"\n#include \"game/bomb/b.h\"\n");
    write("scenes/s.h", "#include \"game/bomb/b.h\"\n#include \"engine/render/bitmap.h\"\n#include \"app/a.h\"\n");
    write("app/a.h", "#include \"scenes/s.h\"\n#include \"engine/core/e.h\"\n");
    const auto faults = faultsUnder(tree.root);
    const std::vector<std::string> expected = {
        "engine/core/e.h:1 includes SDL.h: the engine's core includes no SDL or browser header; a backend does",
        "engine/core/e.h:3 includes game/bomb/b.h: engine may not include game",
        "engine/core/e.h:4 includes engine/backends/sdl/w.h: the engine's core may not include a backend",
        "engine/core/e.h:5 includes emscripten/emscripten.h: the engine's core includes no SDL or browser header; a backend does",
        "engine/core/e.h:6 includes engine/backends/web/l.h: the engine's core may not include a backend",
        "engine/core/e.h:7 includes SDL_mixer.h: the engine's core includes no SDL or browser header; a backend does",
        "ads/a.h:1 includes shared/c.h: ads may not include shared",
        "game/bomb/b.cpp:1 includes ads/a.cpp: a behaviour may include another behaviour's header only",
        "game/bomb/b.cpp:2 includes glm/glm.hpp: game may include only standard headers in <>, not an outside library",
        "game/bomb/b.cpp:3 includes experimental/../SDL.h: game may include only standard headers in <>, not an outside library",
        "game/bomb/b.h:2 includes ui/u.h: game may not include ui",
        "game/bomb/b.h:3 includes engine/core/e.h: game may not include engine",
        "platform/q.h:1 includes engine/core/e.h: platform may not include engine",
        "scenes/s.h:2 includes engine/render/bitmap.h: scenes may not include engine",
        "scenes/s.h:3 includes app/a.h: scenes may not include app",
        "shared/c.h:2 includes game/bomb/b.h: shared may not include game",
        "ui/u.cpp:2 includes game/bomb/b.h: ui may not include game",
        "ui/u.h:1 includes scenes/s.h: ui may not include scenes",
    };
    std::set<std::string> got(faults.begin(), faults.end());
    EXPECT_EQ(got, std::set<std::string>(expected.begin(), expected.end()));
}

// A loop through three folders is found at each of its arrows; a folder that only leads
// into the loop, and a file's include of its own folder, are not.
TEST(Layers, EachArrowOfALoopIsFound) {
    SmallTree tree("bt-loops-");
    auto write = [&](const std::string& path, const std::string& text) { tree.write(path, text); };
    write("platform/p.h", "#include <vector>\n");
    write("engine/core/x/x.h", "#include \"engine/core/y/y.h\"\n");
    write("engine/core/y/y.h", "#include \"platform/p.h\"\n");
    write("engine/core/y/y.cpp", "#include \"engine/core/y/y.h\"\n#include \"engine/core/z/z.h\"\n");
    write("engine/core/z/z.h", "#include \"platform/p.h\"\n#include \"engine/core/x/x.h\"\n");
    write("engine/core/w/w.h", "#include \"engine/core/x/x.h\"\n#include \"platform/p.h\"\n");
    const auto loops = loopsAmongFolders(everyInclude(tree.root));
    const std::set<std::string> expected = {
        "engine/core/x/x.h:1 includes engine/core/y/y.h: engine/core/y leads back to engine/core/x",
        "engine/core/y/y.cpp:2 includes engine/core/z/z.h: engine/core/z leads back to engine/core/y",
        "engine/core/z/z.h:2 includes engine/core/x/x.h: engine/core/x leads back to engine/core/z",
    };
    EXPECT_EQ(std::set<std::string>(loops.begin(), loops.end()), expected);
}

}  // namespace
