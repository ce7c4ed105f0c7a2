/*
 * Finds a font file and turns UTF-8 text into a bitmap of one colour whose alpha carries the
 * glyphs' coverage. open() settles the path and must succeed before render() gives a picture.
 * Other sizes are opened from that path on demand and kept in fonts_, which changes even during
 * const calls. The library stays started from a successful open() until the destructor.
 */
#include "engine/render/text_raster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace bt::render {

namespace {

const char* const preferredFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
const char* const fontFolder = "/usr/share/fonts";

// ı İ ş Ş ğ Ğ ç Ç ö Ö ü Ü: every text of the game is written with these.
constexpr std::uint32_t turkishLetters[] = {0x131, 0x130, 0x15F, 0x15E, 0x11F, 0x11E,
                                            0xE7,  0xC7,  0xF6,  0xD6,  0xFC,  0xDC};

// Menus use a handful of sizes; an animated size must not open fonts without end.
constexpr std::size_t mostCachedSizes = 16;
// Applied before the height is rounded to an integer, so a huge or infinite request cannot
// overflow the conversion.
constexpr float largestPixels = 1024.f;
constexpr int probePixels = 24;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// TTF_Init and TTF_Quit are counted, so a short-lived guard is safe beside an open raster.
struct FontLibrary {
    bool ready = TTF_Init() == 0;
    ~FontLibrary() {
        if (ready) TTF_Quit();
    }
};

// A file that cannot be opened counts as lacking the letters. The font is closed before the guard
// leaves scope, as it must not outlive the library.
bool hasTurkishLetters(const std::string& path) {
    FontLibrary library;
    if (!library.ready) return false;
    TTF_Font* font = TTF_OpenFont(path.c_str(), probePixels);
    if (!font) return false;
    const bool all = std::all_of(std::begin(turkishLetters), std::end(turkishLetters),
                                 [font](std::uint32_t c) { return TTF_GlyphIsProvided32(font, c) != 0; });
    TTF_CloseFont(font);
    return all;
}

std::vector<std::string> fontFilesUnder(const char* folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    std::error_code error;
    // The error_code forms keep a missing folder from throwing; it just gives an empty list. An
    // error from is_regular_file is overwritten by the increment before the condition sees it, so
    // it skips one file, while a failed increment ends the walk.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        std::string extension = it->path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension == ".ttf" && it->is_regular_file(error)) found.push_back(it->path().string());
    }
    // Directory order is unspecified; sorting makes the same set of files give the same choice on
    // each run.
    std::sort(found.begin(), found.end());
    return found;
}

// Out-of-range values are clamped first, so the cast cannot wrap; 0.5 becomes 128.
std::uint8_t toByte(float unit) { return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.f, 1.f) * 255.f)); }

// Gives at least one line, and a trailing newline adds an empty one: "a\n" becomes "a" and "".
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

}  // namespace

// Sole owner of its handle; a copy would close it twice.
struct TextRaster::Font {
    TTF_Font* ttf;
    explicit Font(TTF_Font* f) : ttf(f) {}
    ~Font() { TTF_CloseFont(ttf); }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
};

TextRaster::TextRaster() = default;

TextRaster::~TextRaster() {
    // Fonts must close while the library is still running. Left to member destruction, they would
    // close after TTF_Quit.
    fonts_.clear();
    if (open_) TTF_Quit();
}

// The order is BT_FONT, the preferred files, the first sorted file with all the Turkish letters,
// then the first file of any kind. Only the third step checks letters, and an empty BT_FONT counts
// as unset.
std::string TextRaster::fontPath() {
    if (const char* chosen = std::getenv("BT_FONT"); chosen && *chosen) return chosen;
    std::error_code error;
    for (const char* path : preferredFonts)
        if (std::filesystem::is_regular_file(path, error)) return path;
    const std::vector<std::string> found = fontFilesUnder(fontFolder);
    for (const std::string& path : found)
        if (hasTurkishLetters(path)) return path;
    return found.empty() ? std::string() : found.front();
}

bool TextRaster::open(std::string& message) {
    if (open_) return true;
    path_ = fontPath();
    if (path_.empty()) {
        message = "No font found under " + std::string(fontFolder) +
                  " (install fonts-dejavu-core or set BT_FONT to a .ttf file); texts will not be drawn.";
        return false;
    }
    if (TTF_Init() != 0) {
        message = std::string("The font library failed to start (") + TTF_GetError() + "); texts will not be drawn.";
        return false;
    }
    TTF_Font* probe = TTF_OpenFont(path_.c_str(), probePixels);
    if (!probe) {
        const char* chosen = std::getenv("BT_FONT");
        const bool named = chosen && path_ == chosen;
        message = (named ? "BT_FONT names '" : "The font '") + path_ + "', which cannot be opened as a font (" +
                  TTF_GetError() + "); texts will not be drawn.";
        // Balances the TTF_Init above; open_ stays false, so the destructor will not do it.
        TTF_Quit();
        return false;
    }
    fonts_[probePixels] = std::make_unique<Font>(probe);
    open_ = true;
    return true;
}

bool TextRaster::isOpen() const { return open_; }

// The pointer holds only until the next call, which may empty the cache. A size that fails to open
// is not remembered and is tried again next time.
const TextRaster::Font* TextRaster::fontOfSize(int pixels) const {
    if (auto it = fonts_.find(pixels); it != fonts_.end()) return it->second.get();
    // A seventeenth size closes the sixteen held and starts afresh, which bounds open fonts
    // without tracking their use.
    if (fonts_.size() >= mostCachedSizes) fonts_.clear();
    TTF_Font* ttf = TTF_OpenFont(path_.c_str(), pixels);
    if (!ttf) return nullptr;
    return fonts_.emplace(pixels, std::make_unique<Font>(ttf)).first->second.get();
}

Bitmap TextRaster::render(const std::string& utf8, float pixelHeight, Align align, glm::vec4 colour) const {
    // Written as a negated comparison so that NaN is turned away too.
    if (!open_ || utf8.empty() || !(pixelHeight > 0.f)) return {};
    // A height such as 0.3 rounds to 0 and is raised to 1.
    const int pixels = std::max(1, static_cast<int>(std::lround(std::min(pixelHeight, largestPixels))));
    const Font* font = fontOfSize(pixels);
    if (!font) return {};

    const std::vector<std::string> lines = splitLines(utf8);
    std::vector<Surface> surfaces;
    int width = 0;
    for (const std::string& line : lines) {
        Surface drawn;
        // Drawn in white because only the alpha is read later. An empty or failed line keeps a
        // null surface, so the index still gives its vertical place.
        if (!line.empty()) drawn.reset(TTF_RenderUTF8_Blended(font->ttf, line.c_str(), SDL_Color{255, 255, 255, 255}));
        if (drawn && drawn->format->format != SDL_PIXELFORMAT_ARGB8888)
            drawn.reset(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (drawn) width = std::max(width, drawn->w);
        surfaces.push_back(std::move(drawn));
    }
    if (width == 0) return {};

    const int lineSkip = TTF_FontLineSkip(font->ttf);
    Bitmap out;
    out.width = width;
    // The last line needs its full height, the others only the skip: three lines of height 28 and
    // skip 30 make 88 rows.
    out.height = TTF_FontHeight(font->ttf) + (static_cast<int>(lines.size()) - 1) * lineSkip;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    const std::uint8_t r = toByte(colour.r), g = toByte(colour.g), b = toByte(colour.b);
    // Every pixel gets the colour, even where alpha stays 0; the colour bytes are not multiplied
    // by alpha.
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        out.rgba[i] = r;
        out.rgba[i + 1] = g;
        out.rgba[i + 2] = b;
    }
    const float opacity = std::clamp(colour.a, 0.f, 1.f);

    for (std::size_t l = 0; l < surfaces.size(); ++l) {
        const SDL_Surface* s = surfaces[l].get();
        if (!s) continue;
        const int left = align == Align::Left ? 0 : align == Align::Right ? width - s->w : (width - s->w) / 2;
        const int top = static_cast<int>(l) * lineSkip;
        // Keeps a surface taller than the room left from writing past the bitmap.
        const int rows = std::min(s->h, out.height - top);
        for (int y = 0; y < rows; ++y) {
            // The pitch is in bytes and may include padding, so rows are stepped through a byte
            // pointer.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * s->pitch);
            std::uint8_t* dst = &out.rgba[(static_cast<std::size_t>(top + y) * out.width + left) * 4];
            for (int x = 0; x < s->w; ++x) {
                const auto ink = static_cast<std::uint8_t>(std::lround(static_cast<float>(row[x] >> 24) * opacity));
                // When the line skip is less than a surface's height, neighbouring lines overlap;
                // taking the larger value stops a line's blank rows from erasing the one above.
                dst[x * 4 + 3] = std::max(dst[x * 4 + 3], ink);
            }
        }
    }
    return out;
}

}  // namespace bt::render
