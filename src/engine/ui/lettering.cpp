#include "engine/ui/lettering.h"

#include <bit>
#include <charconv>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/ui/font.h"

namespace blorvik {
namespace {

constexpr std::size_t kShortText = 32;
constexpr float kLeading = 0.16F;  ///< The gap between lines, in font sizes.
constexpr float kShrinkStep = 0.94F;
constexpr float kSmallestWrapped = 0.3F;
constexpr float kSlack = 1.001F;  ///< So that rounding does not break a line that was measured to fit.

/// Walks through a text, taking in the tags that it passes. Copy it to look ahead.
class Reader {
public:
    Reader(std::string_view text, float size) : rest_(text), plainSize_(size), size_(size) { readTags(); }

    bool atEnd() const { return rest_.empty(); }
    bool isBefore(const Reader& other) const { return rest_.size() > other.rest_.size(); }
    /// Of the next character.
    float size() const { return size_; }

    char32_t take() {
        const auto lead = static_cast<unsigned char>(rest_.front());
        const int marks = std::countl_one(lead);
        const std::size_t length = std::clamp<std::size_t>(marks, 1, rest_.size());
        char32_t character = lead & (0x7Fu >> marks);
        for (const char byte : rest_.substr(1, length - 1)) character = character << 6 | (byte & 0x3F);
        rest_.remove_prefix(length);
        readTags();
        return character;
    }

private:
    void readTags() {
        constexpr std::string_view kOpen = "<size=";
        constexpr std::string_view kClose = "</size>";
        while (true) {
            if (rest_.starts_with(kClose)) {
                size_ = plainSize_;
                rest_.remove_prefix(kClose.size());
                continue;
            }
            if (!rest_.starts_with(kOpen)) return;
            float size = 0;
            const char* end = rest_.data() + rest_.size();
            const char* after = std::from_chars(rest_.data() + kOpen.size(), end, size).ptr;
            if (!(size > 0) || after == end || *after != '>') return;  // Not a tag after all: it is shown as it is.
            size_ = size;
            rest_ = {after + 1, end};
        }
    }

    std::string_view rest_;
    float plainSize_;
    float size_;
};

/// Moves along a line, glyph by glyph.
struct Pen {
    float tracking;  ///< Extra room between letters, in font sizes.
    float x = 0;     ///< The end of the last glyph.
    const Glyph* last = nullptr;

    /// Returns where the glyph starts.
    float advance(const Glyph& glyph, float size) {
        if (last) x += (font().kerning(*last, glyph) + tracking) * size;
        last = &glyph;
        return std::exchange(x, x + glyph.advance * size);
    }
};

struct Line {
    Reader end;
    Reader next;  ///< Past the space or line break that ended it.
    float width = 0;
    float size = 0;  ///< Of its largest letter.
};

/// Breaks one text into lines and sets them, all at full size.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style) : text_(text, style.size), style_(style) {}

    Vec2 measure(float width) const {
        Vec2 block{0};
        forEachLine(width, [&block](const Reader&, const Line& line, float top) {
            block = {std::max(block.x, line.width), top + line.size};
        });
        return {block.x + 2 * margin(), block.y};
    }

    /// The largest scale, up to 1, at which the text fits.
    float scaleToFit(Vec2 room) const {
        for (float scale = 1;; scale *= kShrinkStep) {
            const Vec2 ratio = room * kSlack / glm::max(measure(room.x / scale), Vec2(1e-6F));
            const float fitting = std::min(ratio.x, ratio.y);
            if (fitting >= scale) return scale;
            if (!style_.wrap || scale < kSmallestWrapped) return fitting;
        }
    }

    void set(const Area& area, float scale, float width, std::vector<PlacedGlyph>& glyphs) const {
        const Vec2 aligned = area.at(style_.align);
        const float blockTop = aligned.y + measure(width).y * scale * (1 - style_.align.y);
        forEachLine(width, [&](Reader reader, const Line& line, float top) {
            const float left = aligned.x + (margin() - (line.width + 2 * margin()) * style_.align.x) * scale;
            // Capitals sit in the middle of the line, which is what looks centred on a button.
            const float baseline = blockTop - (top + line.size * (1 + Font::kCapHeight) / 2) * scale;
            for (Pen pen = newPen(); reader.isBefore(line.end);) {
                const float size = reader.size();
                const Glyph& glyph = font().glyph(reader.take());
                const float x = left + pen.advance(glyph, size) * scale;
                if (glyph.field.size().x > 0) glyphs.push_back({&glyph, {x, baseline}, size * scale});
            }
        });
    }

private:
    float margin() const { return style_.outline * style_.size; }
    Pen newPen() const { return {.tracking = style_.outline * 0.3F}; }

    void forEachLine(float width, const auto& visit) const {
        const float limit = style_.wrap ? width * kSlack - 2 * margin() : kInfinity;
        float top = 0;
        for (Reader reader = text_; !reader.atEnd();) {
            const Line line = readLine(reader, limit);
            visit(reader, line, top);
            top += line.size * (1 + kLeading);
            reader = line.next;
        }
    }

    /// A word that is longer than `limit` gets a line of its own.
    Line readLine(Reader reader, float limit) const {
        Line line{reader, reader, 0, reader.size()};
        std::optional<Line> toLastSpace;
        for (Pen pen = newPen(); !reader.atEnd();) {
            const float size = reader.size();
            const char32_t character = reader.take();
            line.next = reader;
            if (character == '\n') break;
            if (character == ' ') toLastSpace = line;
            pen.advance(font().glyph(character), size);
            if (pen.x > limit && toLastSpace) return *toLastSpace;
            line = {reader, reader, pen.x, std::max(line.size, size)};
        }
        return line;
    }

    Reader text_;
    const TextStyle& style_;
};

}  // namespace

Lettering::Lettering() {
    text_.reserve(kShortText);
    glyphs_.reserve(kShortText);
}

void Lettering::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    glyphs_.reserve(text_.size());
    shape_ = {};
}

void Lettering::setFormatted(fmt::string_view pattern, fmt::format_args args) {
    fmt::memory_buffer buffer;
    fmt::vformat_to(fmt::appender(buffer), pattern, args);
    setText({buffer.data(), buffer.size()});
}

Vec2 Lettering::measure(float width) const {
    return Typesetter(text_, style).measure(width);
}

const std::vector<PlacedGlyph>& Lettering::typeset(const Area& area) {
    const Shape shape{area.min, area.max, style.align, style.size, style.outline, style.wrap, style.shrinkToFit};
    if (std::exchange(shape_, shape) == shape) return glyphs_;

    const Typesetter typesetter(text_, style);
    const Vec2 room(area.size().x > 0 ? area.size().x : kInfinity, area.size().y > 0 ? area.size().y : kInfinity);
    const float scale = style.shrinkToFit ? typesetter.scaleToFit(room) : 1;
    glyphs_.clear();
    typesetter.set(area, scale, room.x / scale, glyphs_);
    return glyphs_;
}

}  // namespace blorvik
