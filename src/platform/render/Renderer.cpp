/*
 * Draws a frame in two passes. drawLayers runs the world and the overlays, whose draw calls paint
 * nothing: they fold their arguments into a note and queue closures. draw then compares the note
 * with that of the last painted frame and, if it differs or a repaint was asked for, runs the
 * queue from the last full cover onward; calls under the cover are only readied, within a time
 * slice. The paint methods turn bottom-left coordinates into SDL's top-left ones and use the
 * textures, prepared copies, text images and layouts cached in Impl, which sweep trims after each
 * painted frame.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/FontFaces.h"
#include "platform/render/Fonts.h"
#include "platform/render/PreparedCopies.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldPass.h"

namespace bp {
namespace {

// Live renderers, newest last; the newest is current.
std::vector<Renderer*>& liveRenderers() {
    static std::vector<Renderer*> live;
    return live;
}

// Text textures not drawn for this many frames are freed.
constexpr long kTextKeepFrames = 60;
// How long a frame spends readying what an opaque cover hides.
constexpr std::chrono::milliseconds kPrepareSlice{6};

// Clamped first, so out-of-range colours do not wrap; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t toByte(float channel) { return std::uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

// Flips y: on a screen 100 high, a rect at y 10 with height 30 has its top at 60 in SDL's
// coordinates.
SDL_FRect toOutput(RectF rect, float screenHeight) {
    return {rect.x, screenHeight - rect.y - rect.height, rect.width, rect.height};
}

// SDL keeps the tint as state of the texture, so it must be set before each copy of a shared
// texture, white included.
void applyTint(SDL_Texture* texture, Color tint) {
    SDL_SetTextureColorMod(texture, toByte(tint.r), toByte(tint.g), toByte(tint.b));
    SDL_SetTextureAlphaMod(texture, toByte(tint.a));
}

// What a frame draws, folded into one number: equal numbers, equal pictures.
class PictureNote {
public:
    template <class... T>
    void add(const T&... values) {
        (addOne(values), ...);
    }

private:
    template <class T>
    void addOne(const T& value) {
        // Values are hashed by their raw bytes. The assert keeps out structs, whose padding could
        // differ between equal values; RectF and Color go in field by field through the overloads
        // below.
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
        bytes(&value, sizeof value);
    }
    void addOne(RectF r) { add(r.x, r.y, r.width, r.height); }
    void addOne(Color c) { add(c.r, c.g, c.b, c.a); }
    void addOne(std::string_view text) {
        // The length goes first, so "ab" then "c" does not hash like "a" then "bc".
        add(text.size());
        bytes(text.data(), text.size());
    }
    void bytes(const void* data, std::size_t size) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ b[i]) * 1099511628211ull;  // FNV-1a
    }

    std::uint64_t hash_ = 1469598103934665603ull;

public:
    std::uint64_t value() const { return hash_; }
};

// Noted ahead of a call's arguments, so that different kinds of call with equal arguments give
// different notes.
enum class Call { Rect, Sprite, Text, PushClip, PopClip, EndOverlay };

}  // namespace

// Owns the textures in its caches but not out, so it must be destroyed before the SDL renderer is.
struct Renderer::Impl {
    SDL_Renderer* out;
    // What the layers drew this frame, noted, and queued to be painted; a
    // call can also ready its picture (upload, prepared copy, text) unpainted.
    PictureNote note;
    struct Queued {
        std::function<void(Renderer&)> paint;
        // Empty for calls with nothing to ready: rectangles, clips and the end of an overlay.
        std::function<void(Renderer&)> prepare = {};
    };
    std::vector<Queued> queue;
    // The calls before this one are hidden by it: an opaque picture or
    // rectangle over the whole picture, drawn unclipped.
    std::size_t coverAt = 0;
    int clipDepth = 0;        // of the calls queued so far
    bool hiddenLeft = false;  // the last frame could not ready all it hid
    // The note of the last painted frame. mustDraw starts true because there is nothing to compare
    // the first frame with.
    std::uint64_t lastPicture = 0;
    bool mustDraw = true;
    bool drew = false;
    struct Upload {
        // Weak, so the cache does not keep a picture alive. Once it has expired, the address used
        // as key may belong to another picture.
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture;
        bool opaque;  // every pixel's alpha is full: drawn without blending
    };
    std::unordered_map<const Texture*, Upload> uploads;
    bool software = false;
    PreparedCopies prepared;  // software renderer only
    struct TextTexture {
        SDL_Texture* texture;
        int width, height;
        long lastFrame;
    };
    std::unordered_map<std::string, TextTexture> texts;
    struct TextLayout {
        std::vector<std::string> lines;
        float lineHeight;
        long lastFrame;
    };
    std::unordered_map<std::string, TextLayout> layouts;
    struct Overlay {
        OverlayId id;
        int order;
        std::function<void(Renderer&)> draw;
    };
    std::vector<Overlay> overlays;
    OverlayId nextOverlay = 1;
    // Clips in force while painting, in output pixels, innermost last. Each is already cut to the
    // ones below it.
    std::vector<SDL_Rect> clips;
    // Counts painted frames only, so cached items do not age while the picture stands still.
    long frame = 0;

    ~Impl() {
        for (auto& [key, u] : uploads) SDL_DestroyTexture(u.texture);
        for (auto& [key, t] : texts) SDL_DestroyTexture(t.texture);
    }

    // Finds or makes the SDL texture of a picture. Returns nullptr for an empty picture or when
    // SDL cannot create the texture. The pointer holds until the entry is erased; later inserts do
    // not move it.
    const Upload* upload(const std::shared_ptr<const Texture>& texture) {
        if (auto it = uploads.find(texture.get()); it != uploads.end()) {
            if (!it->second.owner.expired()) return &it->second;
            // The old picture is gone and a new one has its address: its upload and its prepared
            // copies must both go before the key is used again.
            SDL_DestroyTexture(it->second.texture);
            prepared.forget(it->first);
            uploads.erase(it);
        }
        if (texture->width() == 0 || texture->height() == 0) return nullptr;
        // ARGB8888 is the format SDL's blitters are fastest with.
        // The software renderer's copies are prepared from the upload, so it streams.
        SDL_Texture* t = SDL_CreateTexture(out, SDL_PIXELFORMAT_ARGB8888,
                                           software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                           texture->width(), texture->height());
        if (!t) return nullptr;
        // Both formats take 4 bytes a pixel, so the converted buffer has the same size and pitch.
        std::vector<std::uint8_t> argb(texture->pixels().size());
        SDL_ConvertPixels(texture->width(), texture->height(), SDL_PIXELFORMAT_RGBA32, texture->pixels().data(),
                          texture->width() * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), texture->width() * 4);
        SDL_UpdateTexture(t, nullptr, argb.data(), texture->width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        const auto& px = texture->pixels();
        bool opaque = true;
        // Alpha is every fourth byte, starting at index 3. This has to look at the pixels before
        // they are released below.
        for (std::size_t i = 3; i < px.size() && opaque; i += 4) opaque = px[i] == 255;
        // Drawing needs only the upload from now on.
        texture->releasePixels();
        return &(uploads[texture.get()] = {texture, t, opaque});
    }

    // Names the font in cache keys: size 23.6, bold, with language value 1 gives "24b1". Sizes
    // that round alike share entries.
    static std::string faceKey(const TextStyle& style) {
        return std::to_string(std::lround(style.size)) + (style.bold ? "b" : "r") + std::to_string(int(style.language));
    }

    // Lines and line height, cached so that text is not measured again each frame. The width is
    // part of the key only when the style wraps, since otherwise it cannot change the lines.
    const TextLayout& layout(std::string_view utf8, const TextStyle& style, float width) {
        std::string key = faceKey(style);
        if (style.wrap) key.append("w").append(std::to_string(std::lround(width)));
        // The text comes last, after a newline, so its content cannot be mistaken for a style part
        // of the key.
        key.append("s").append(std::to_string(style.lineSpacing)).append("\n").append(utf8);
        auto [it, added] = layouts.try_emplace(std::move(key));
        if (added) it->second = {Fonts::lines(utf8, style, width), Fonts::lineHeight(style), frame};
        it->second.lastFrame = frame;
        return it->second;
    }

    // The image of one line, or nullptr when the line is empty, no font is found or SDL fails.
    // Failures are not cached, so the next call tries again.
    const TextTexture* text(const std::string& line, const TextStyle& style) {
        std::string key = faceKey(style) + '\n' + line;
        if (auto it = texts.find(key); it != texts.end()) {
            it->second.lastFrame = frame;
            return &it->second;
        }
        TTF_Font* font = fontfaces::fontFor(style);
        if (!font || line.empty()) return nullptr;
        // Drawn in white so that applyTint can give it any colour; that is why the key holds no
        // colour and a colour change needs no new image.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return nullptr;
        SDL_Texture* t = SDL_CreateTextureFromSurface(out, surface);
        const int w = surface->w, h = surface->h;
        SDL_FreeSurface(surface);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return &(texts[key] = {t, w, h, frame});
    }

    // Frees what is no longer needed. Uploads go when their picture is gone, texts and layouts by
    // age: a line last drawn in frame 100 stays through frame 160 and goes in frame 161. The maps
    // hold raw SDL textures, so each must be destroyed before its entry is erased.
    void sweep() {
        std::erase_if(uploads, [this](auto& item) {
            if (!item.second.owner.expired()) return false;
            SDL_DestroyTexture(item.second.texture);
            prepared.forget(item.first);
            return true;
        });
        prepared.sweep(frame);
        std::erase_if(texts, [this](auto& item) {
            if (frame - item.second.lastFrame <= kTextKeepFrames) return false;
            SDL_DestroyTexture(item.second.texture);
            return true;
        });
        std::erase_if(layouts, [this](auto& item) { return frame - item.second.lastFrame > kTextKeepFrames; });
    }

    // True when the innermost clip has no area. The painters test this first, so hidden calls cost
    // no upload or layout.
    bool clippedAway() const { return !clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0); }
};

Renderer::Renderer(SDL_Renderer* output) : impl_(std::make_unique<Impl>()) {
    impl_->out = output;
    SDL_RendererInfo info{};
    // If SDL gives no renderer info, this stays false and sprites are drawn directly, without
    // prepared copies.
    impl_->software = SDL_GetRendererInfo(output, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(output, &w, &h);
    setViewport({0, 0, w, h});
    liveRenderers().push_back(this);
}

// Erases wherever it stands in the list, so renderers may end in any order and current falls back
// to the newest one left.
Renderer::~Renderer() { std::erase(liveRenderers(), this); }

Renderer* Renderer::current() { return liveRenderers().empty() ? nullptr : liveRenderers().back(); }

// Needs no invalidate: the viewport is part of each frame's note, so a change repaints by itself.
void Renderer::setViewport(RectI outputPixels) {
    viewport_ = outputPixels;
    Screen::setSize(outputPixels.width, outputPixels.height);
}

Vec2 Renderer::screenSize() const { return {float(viewport_.width), float(viewport_.height)}; }

// Records a frame, readies part of what is hidden, then paints if the picture changed. The
// readying runs even when nothing is painted, so a still picture with a cover keeps making
// progress.
void Renderer::draw() {
    impl_->note = {};
    impl_->note.add(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    impl_->queue.clear();
    impl_->coverAt = 0;
    impl_->clipDepth = 0;
    drawLayers();
    const std::uint64_t picture = impl_->note.value();
    impl_->drew = impl_->mustDraw || picture != impl_->lastPicture;
    // What a cover hides is painted over anyway: it is only readied, a slice a
    // frame, so that the frame that uncovers it finds it ready.
    const auto until = std::chrono::steady_clock::now() + kPrepareSlice;
    impl_->hiddenLeft = false;
    // Starts from the first hidden call each time; those already ready are found in the caches and
    // pass quickly. The clock is read after a call is readied, so at least one is handled however
    // slow it is.
    for (std::size_t i = 0; i < impl_->coverAt && !impl_->hiddenLeft; ++i) {
        if (!impl_->queue[i].prepare) continue;
        impl_->queue[i].prepare(*this);
        impl_->hiddenLeft = i + 1 < impl_->coverAt && std::chrono::steady_clock::now() >= until;
    }
    if (!impl_->drew) return;
    // Cleared before painting, so an invalidate made while the queue runs still counts for the
    // next frame.
    impl_->mustDraw = false;
    impl_->lastPicture = picture;

    SDL_Renderer* out = impl_->out;
    ++impl_->frame;
    impl_->clips.clear();
    // Clears the whole output to black, including any bars around a smaller viewport.
    SDL_RenderSetViewport(out, nullptr);
    SDL_RenderSetClipRect(out, nullptr);
    SDL_SetRenderDrawColor(out, 0, 0, 0, 255);
    SDL_RenderClear(out);
    const SDL_Rect view{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
    // From here on SDL counts coordinates from the viewport's top left, so the painters never add
    // its offset.
    SDL_RenderSetViewport(out, &view);
    // Skipping the earlier calls cannot leave a clip missing, because a cover is only noted while
    // no clip is open.
    for (std::size_t i = impl_->coverAt; i < impl_->queue.size(); ++i) impl_->queue[i].paint(*this);
    // After painting, so that whatever this frame used already carries the current frame number.
    impl_->sweep();
}

bool Renderer::drewLastFrame() const { return impl_->drew; }

bool Renderer::preparing() const { return impl_->hiddenLeft; }

// For changes the note cannot see, such as output that something else has overwritten.
void Renderer::invalidate() { impl_->mustDraw = true; }

void Renderer::drawLayers() {
    // The setter is static, so another live renderer may have put its own size there since the
    // last frame.
    Screen::setSize(viewport_.width, viewport_.height);
    Camera* camera = Camera::drawing();
    // Fills the viewport, so an opaque background is itself the first cover.
    drawRect({0, 0, float(viewport_.width), float(viewport_.height)},
             camera ? camera->backgroundColor : Color::black());
    if (camera) drawWorld(*this, *camera);

    // Works on a copy, because an overlay's draw may add or remove overlays. One removed meanwhile
    // is skipped by the check below; one added meanwhile is first drawn next frame.
    auto overlays = impl_->overlays;
    // Lower orders are drawn first and so lie beneath; equal orders keep the order in which they
    // were added.
    std::stable_sort(overlays.begin(), overlays.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    for (const auto& overlay : overlays) {
        const bool stillThere = std::any_of(impl_->overlays.begin(), impl_->overlays.end(),
                                            [&](const auto& o) { return o.id == overlay.id; });
        if (stillThere) overlay.draw(*this);
        // Each overlay starts unclipped.
        impl_->note.add(Call::EndOverlay);
        // The recorded depth and the painted clips are reset at the same point, so noteCover's
        // view of the clips matches what painting will do.
        impl_->clipDepth = 0;
        impl_->queue.push_back({[](Renderer& r) {
            r.impl_->clips.clear();
            SDL_RenderSetClipRect(r.impl_->out, nullptr);
        }});
    }
}

void Renderer::drawRect(RectF rect, Color color) {
    impl_->note.add(Call::Rect, rect, color);
    if (color.a >= 1) noteCover(rect);
    impl_->queue.push_back({[=](Renderer& r) { r.paintRect(rect, color); }});
}

// Must be called before the covering call is queued: the queue's size is then that call's own
// index, where painting starts. A later cover replaces an earlier one.
void Renderer::noteCover(RectF rect) {
    if (impl_->clipDepth == 0 && rect.x <= 0 && rect.y <= 0 && rect.xMax() >= float(viewport_.width) &&
        rect.yMax() >= float(viewport_.height))
        impl_->coverAt = impl_->queue.size();
}

void Renderer::drawSprite(const Sprite& sprite, RectF rect, Color tint, const SpriteDrawOptions& options) {
    const auto& texture = sprite.sharedTexture();
    const RectI r = sprite.rect();
    const SpriteBorder& b = sprite.border();
    impl_->note.add(Call::Sprite, texture ? texture->serial() : 0, r.x, r.y, r.width, r.height, b.left, b.right, b.top,
                    b.bottom, rect, tint, options.flipX, options.flipY, options.preserveAspect, options.sliced,
                    options.fill, options.fillAmount, options.rotation, options.rotationPivot.x,
                    options.rotationPivot.y);
    // Rotation, kept aspect or a partial fill could leave gaps, so such sprites never count as
    // covers. Opacity is known only once the picture is uploaded, so on its first draw a picture
    // hides nothing.
    if (tint.a >= 1 && options.rotation == 0 && !options.preserveAspect && options.fill == FillMethod::None && texture)
        if (auto it = impl_->uploads.find(texture.get());
            it != impl_->uploads.end() && !it->second.owner.expired() && it->second.opaque)
            noteCover(rect);
    // The closures hold their own copies of the sprite and options, as the caller's may be gone
    // when the queue runs. They stay until the next draw clears the queue.
    impl_->queue.push_back({[=](Renderer& renderer) { renderer.paintSprite(sprite, rect, tint, options); },
                            [=](Renderer& renderer) { renderer.prepareSprite(sprite, rect, tint, options); }});
}

// Copies the text, since the view may not outlive the call. Readying takes no colour because text
// images are white.
void Renderer::drawText(std::string_view utf8, RectF box, const TextStyle& style, Color color) {
    impl_->note.add(Call::Text, utf8, box, color, style.size, style.language, style.bold, style.horizontal,
                    style.vertical, style.wrap, style.lineSpacing);
    impl_->queue.push_back(
        {[text = std::string(utf8), box, style, color](Renderer& r) { r.paintText(text, box, style, color); },
         [text = std::string(utf8), box, style](Renderer& r) { r.prepareText(text, box, style); }});
}

void Renderer::pushClip(RectF rect) {
    impl_->note.add(Call::PushClip, rect);
    ++impl_->clipDepth;
    impl_->queue.push_back({[rect](Renderer& r) { r.paintPushClip(rect); }});
}

void Renderer::popClip() {
    impl_->note.add(Call::PopClip);
    // Stops at 0 for a pop without a push, just as paintPopClip ignores an empty stack.
    impl_->clipDepth = std::max(0, impl_->clipDepth - 1);
    impl_->queue.push_back({[](Renderer& r) { r.paintPopClip(); }});
}

Renderer::OverlayId Renderer::addOverlay(int order, std::function<void(Renderer&)> drawFn) {
    // Ids count up from 1 and are not reused after a removal, so an old id does not remove a newer
    // overlay.
    const OverlayId id = impl_->nextOverlay++;
    impl_->overlays.push_back({id, order, std::move(drawFn)});
    return id;
}

// Keeps a reference to the drawer, so the overlay must be removed before the drawer is destroyed.
Renderer::OverlayId Renderer::addOverlay(int order, CanvasDrawer& drawer) {
    return addOverlay(order, [&drawer](Renderer& r) { drawer.drawCanvas(r); });
}

// An unknown id changes nothing. An overlay may remove itself while drawing, since drawLayers runs
// it from a copy.
void Renderer::removeOverlay(OverlayId id) {
    std::erase_if(impl_->overlays, [id](const auto& o) { return o.id == id; });
}

void Renderer::paintRect(RectF rect, Color color) {
    if (color.a <= 0 || rect.empty() || impl_->clippedAway()) return;
    SDL_Renderer* out = impl_->out;
    SDL_SetRenderDrawBlendMode(out, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(out, toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
    const SDL_FRect r = toOutput(rect, float(viewport_.height));
    SDL_RenderFillRectF(out, &r);
}

namespace {

// The largest rect of the given proportions, centred: a 50 by 50 size in a 200 by 100 rect is
// scaled by 2 and starts 50 in from the left. A size without area leaves the rect as it is.
RectF fitInside(RectF rect, Vec2 size) {
    if (size.x <= 0 || size.y <= 0) return rect;
    const float scale = std::min(rect.width / size.x, rect.height / size.y);
    const float w = size.x * scale, h = size.y * scale;
    return {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}

// Draws nine pieces: corners at one scale, edges stretched along one axis, the middle along both.
// k only ever shrinks the border, by the same factor on both axes: borders of 20 and 20 in a width
// of 30 give k = 0.75, so 15 each and no middle.
void drawSliced(SDL_Renderer* out, SDL_Texture* texture, SDL_Rect src, const SpriteBorder& border, SDL_FRect dst) {
    const float k = std::min({1.0f, border.left + border.right > 0 ? dst.w / (border.left + border.right) : 1.0f,
                              border.top + border.bottom > 0 ? dst.h / (border.top + border.bottom) : 1.0f});
    const float sx[4] = {0, border.left, src.w - border.right, float(src.w)};
    const float sy[4] = {0, border.top, src.h - border.bottom, float(src.h)};
    const float dx[4] = {0, border.left * k, dst.w - border.right * k, dst.w};
    const float dy[4] = {0, border.top * k, dst.h - border.bottom * k, dst.h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect s{src.x + int(sx[col]), src.y + int(sy[row]), int(sx[col + 1] - sx[col]),
                             int(sy[row + 1] - sy[row])};
            const SDL_FRect d{dst.x + dx[col], dst.y + dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // Pieces without area are skipped, such as the side of a border that is 0.
            if (s.w > 0 && s.h > 0 && d.w > 0 && d.h > 0) SDL_RenderCopyF(out, texture, &s, &d);
        }
}

// Where and how a sprite lands on the output.
struct Placement {
    SDL_Rect src;
    SDL_FRect dst;
    bool sliced;  // keeps its border unscaled
    bool plain;   // a copy at its own size, untinted and straight
    int flip;
    SDL_FPoint centre;
    CopyLook look;  // for the software renderer's prepared copies
};

// Works out the source, target and look of a sprite for both painting and readying, so that both
// reach the same prepared copy. Returns nothing when no pixel of it would show.
std::optional<Placement> place(const Sprite& sprite, RectF rect, Color tint, const SpriteDrawOptions& options,
                               float screenHeight) {
    // Before the fill, so that the fill cuts the fitted rect rather than the full one.
    if (options.preserveAspect) rect = fitInside(rect, sprite.pixelSize());
    const RectI r = sprite.rect();
    SDL_Rect src{r.x, r.y, r.width, r.height};
    const float amount = std::clamp(options.fillAmount, 0.0f, 1.0f);
    // Source and target shrink by the same share, so the picture is cut, not squeezed; the left
    // part stays.
    if (options.fill == FillMethod::Horizontal) {
        rect.width *= amount;
        src.w = int(std::lround(src.w * amount));
    } else if (options.fill == FillMethod::Vertical) {
        rect.height *= amount;
        const int shown = int(std::lround(src.h * amount));
        // Keeps the bottom part: source rows count from the top, so a 64-row part at 0.25 shows 16
        // rows starting at 48. The target needs only its height changed, as its y is already the
        // bottom edge.
        src.y += src.h - shown;
        src.h = shown;
    }
    if (rect.empty() || src.w <= 0 || src.h <= 0) return std::nullopt;
    const SDL_FRect dst = toOutput(rect, screenHeight);
    const SpriteBorder& border = sprite.border();
    const bool hasBorder = border.left > 0 || border.right > 0 || border.top > 0 || border.bottom > 0;
    const bool straight = options.rotation == 0 && !options.flipX && !options.flipY;
    // The pivot is a share of the target with y upward, SDL's centre has y downward: pivot (0.5,
    // 0.25) on 100 by 40 gives (50, 30).
    const SDL_FPoint centre{options.rotationPivot.x * dst.w, (1 - options.rotationPivot.y) * dst.h};
    // Sized the way the renderer truncates it. A see-through tint is applied
    // as the copy is drawn, which the software renderer does quickly, so a
    // fading picture keeps one prepared copy.
    const CopyLook look{{src.x, src.y, src.w, src.h},
                        int(dst.w),
                        int(dst.h),
                        -double(options.rotation),
                        int(centre.x),
                        int(centre.y),
                        options.flipX,
                        options.flipY,
                        toByte(tint.r),
                        toByte(tint.g),
                        toByte(tint.b),
                        255};
    // A turned or flipped sprite is not sliced but stretched whole. The plain test leaves out the
    // tint's alpha, which is applied at the copy either way.
    return Placement{src,
                     dst,
                     options.sliced && hasBorder && straight,
                     straight && look.width == src.w && look.height == src.h && (look.r & look.g & look.b) == 255,
                     (options.flipX ? SDL_FLIP_HORIZONTAL : 0) | (options.flipY ? SDL_FLIP_VERTICAL : 0),
                     centre,
                     look};
}

}  // namespace

// Takes one of three routes: a prepared copy when the software renderer would have to stretch,
// tint or turn; nine pieces when sliced; otherwise a direct copy that SDL scales and turns itself.
void Renderer::paintSprite(const Sprite& sprite, RectF rect, Color tint, const SpriteDrawOptions& options) {
    if (tint.a <= 0 || impl_->clippedAway()) return;
    const auto* uploaded = impl_->upload(sprite.sharedTexture());
    if (!uploaded) return;
    const auto at = place(sprite, rect, tint, options, float(viewport_.height));
    if (!at) return;
    SDL_Texture* texture = uploaded->texture;
    // The software renderer stretches, tints and turns slowly: such a sprite
    // is drawn as a plain copy of a picture prepared to look that way.
    if (impl_->software && !at->sliced && !at->plain) {
        const PreparedCopy* kept =
            impl_->prepared.find(impl_->out, *sprite.sharedTexture(), texture, at->look, impl_->frame);
        // With no copy from the cache, for instance because the look is too large for it, one is
        // made for this draw alone and destroyed below. A kept one belongs to the cache and must
        // not be.
        const PreparedCopy once = kept ? PreparedCopy{} : PreparedCopies::make(impl_->out, texture, at->look);
        const PreparedCopy& copy = kept ? *kept : once;
        if (copy.texture) {
            // Alpha and blend mode are set on each draw, because the same kept copy serves every
            // step of a fade.
            const std::uint8_t alpha = toByte(tint.a);
            SDL_SetTextureAlphaMod(copy.texture, alpha);
            SDL_SetTextureBlendMode(copy.texture,
                                    copy.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            // The copy's own size is used, so SDL does not scale it. Its offset can be negative,
            // as a turned picture reaches beyond its untouched rect.
            const SDL_FRect to{at->dst.x + float(copy.x), at->dst.y + float(copy.y), float(copy.width),
                               float(copy.height)};
            SDL_RenderCopyF(impl_->out, copy.texture, nullptr, &to);
        }
        if (once.texture) SDL_DestroyTexture(once.texture);
        return;
    }
    applyTint(texture, tint);
    // Plain copies are far cheaper than blending for the software renderer.
    SDL_SetTextureBlendMode(texture, uploaded->opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (at->sliced) {
        drawSliced(impl_->out, texture, at->src, sprite.border(), at->dst);
        return;
    }
    // Negated because SDL turns clockwise for positive angles; the look in place is negated the
    // same way.
    SDL_RenderCopyExF(impl_->out, texture, &at->src, &at->dst, -double(options.rotation), &at->centre,
                      SDL_RendererFlip(at->flip));
}

// Follows the same choices as paintSprite, so the copy made here is the one painting will ask for.
// Other renderers need only the upload. Clips are not considered, as they are known only while
// painting.
void Renderer::prepareSprite(const Sprite& sprite, RectF rect, Color tint, const SpriteDrawOptions& options) {
    if (tint.a <= 0) return;
    const auto* uploaded = impl_->upload(sprite.sharedTexture());
    if (!uploaded || !impl_->software) return;
    const auto at = place(sprite, rect, tint, options, float(viewport_.height));
    if (at && !at->sliced && !at->plain)
        impl_->prepared.find(impl_->out, *sprite.sharedTexture(), uploaded->texture, at->look, impl_->frame);
}

void Renderer::paintText(std::string_view utf8, RectF box, const TextStyle& style, Color color) {
    if (utf8.empty() || color.a <= 0 || impl_->clippedAway()) return;
    const auto& laidOut = impl_->layout(utf8, style, box.width);
    const auto& lines = laidOut.lines;
    const float lineHeight = laidOut.lineHeight;
    // Height of the whole block, empty lines included.
    const float total = lineHeight * float(lines.size());
    float top = box.yMax();  // screen y of the first line's top
    // For a box from 0 to 100 and two lines of 20, the first line's top is at 70 when centred and
    // at 40 at the bottom. A block taller than the box sticks out, as nothing here clips it.
    if (style.vertical == VerticalAlign::Middle) top = box.yMax() - (box.height - total) / 2;
    else if (style.vertical == VerticalAlign::Bottom) top = box.y + total;
    for (const auto& line : lines) {
        if (const auto* t = impl_->text(line, style)) {
            float x = box.x;
            if (style.horizontal == HorizontalAlign::Center) x = box.x + (box.width - float(t->width)) / 2;
            else if (style.horizontal == HorizontalAlign::Right) x = box.xMax() - float(t->width);
            applyTint(t->texture, color);
            const SDL_FRect dst =
                toOutput({x, top - float(t->height), float(t->width), float(t->height)}, float(viewport_.height));
            SDL_RenderCopyF(impl_->out, t->texture, nullptr, &dst);
        }
        // Also for lines without an image, so that an empty line still takes its height.
        top -= lineHeight;
    }
}

// Uses the same width and style as paintText, so the lines and images it leaves in the caches are
// those painting looks up.
void Renderer::prepareText(std::string_view utf8, RectF box, const TextStyle& style) {
    if (utf8.empty()) return;
    for (const auto& line : impl_->layout(utf8, style, box.width).lines) impl_->text(line, style);
}

void Renderer::paintPushClip(RectF rect) {
    const SDL_FRect f = toOutput(rect, float(viewport_.height));
    // Rounds outward to whole pixels, so that partly covered ones stay visible: 10.4 to 20.2
    // becomes 10 to 21, a width of 11.
    SDL_Rect clip{int(std::floor(f.x)), int(std::floor(f.y)), 0, 0};
    clip.w = std::max(0, int(std::ceil(f.x + f.w)) - clip.x);
    clip.h = std::max(0, int(std::ceil(f.y + f.h)) - clip.y);
    if (!impl_->clips.empty()) {
        SDL_Rect inter{};
        // Clips that do not meet give an empty rect. It is pushed all the same, so that the
        // matching pop removes it and not an outer clip.
        if (!SDL_IntersectRect(&clip, &impl_->clips.back(), &inter)) inter = {0, 0, 0, 0};
        clip = inter;
    }
    impl_->clips.push_back(clip);
    SDL_RenderSetClipRect(impl_->out, &clip);
}

void Renderer::paintPopClip() {
    if (impl_->clips.empty()) return;
    impl_->clips.pop_back();
    // Goes back to the enclosing clip, or to none when the last one is gone.
    SDL_RenderSetClipRect(impl_->out, impl_->clips.empty() ? nullptr : &impl_->clips.back());
}

std::size_t Renderer::cachedTextCount() const { return impl_->texts.size(); }
// Still includes pictures that are gone until the next painted frame sweeps them.
std::size_t Renderer::uploadedTextureCount() const { return impl_->uploads.size(); }

}  // namespace bp
