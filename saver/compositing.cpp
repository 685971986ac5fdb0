#include "saver/compositing.h"

#include "ui/rounding.h"

#include <algorithm>
#include <cstdint>
#include <array>
#include <cstddef>

namespace velmora {

using ui::round_to_int32;
namespace {

std::pair<int, int> extent(int old_position, int position, int size) {
    if (old_position < position) return {old_position, (position - old_position) + 1 + size};
    if (old_position > position) return {position, (old_position - position) + 1 + size};
    return {position, size};
}

// Copying this many pixels more costs less than a second update.
constexpr std::int64_t small_waste = 64 * 1024;

std::int64_t area(const Rect& r) {
    return std::int64_t(r.width) * r.height;
}

Rect bounding_box(const Rect& a, const Rect& b) {
    const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    const int right = std::max(a.left + a.width, b.left + b.width);
    const int bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}


}  // namespace

bool joins_update(const Rect& gathered, const Rect& next) {
    const std::int64_t both = area(gathered) + area(next), box = area(bounding_box(gathered, next));
    return box <= 2 * both || box - both <= small_waste;
}

namespace {

// The frame's transfers to the screen, each tagged with the update it joins
// (the first whose box its rectangle joins, or a new one). At most five per
// sprite; nothing is allocated per frame.
class PresentPlan {
public:
    void add(const Rect& area, Surface source = Surface::background_work) {
        add(area, source, area.left, area.top);
    }
    void add(const Rect& area, Surface source, int source_x, int source_y) {
        if (area.width <= 0 || area.height <= 0) return;
        int u = 0;
        while (u < update_count_ && !joins_update(boxes_[u], area)) ++u;
        boxes_[u] = u == update_count_ ? area : bounding_box(boxes_[u], area);
        if (u == update_count_) ++update_count_;
        transfers_[transfer_count_++] = {area, source, source_x, source_y, u};
    }
    // Copies update by update, handing each to the display before the next.
    void present(Blitter& blitter) const {
        for (int u = 0; u < update_count_; ++u) {
            if (u > 0) blitter.flush_screen();
            for (int i = 0; i < transfer_count_; ++i) {
                const Transfer& t = transfers_[i];
                if (t.update != u) continue;
                blitter.bit_blt(Surface::screen, t.area.left, t.area.top, t.area.width, t.area.height, t.source,
                                t.source_x, t.source_y, RasterOp::srccopy);
            }
        }
    }

private:
    struct Transfer {
        Rect area;
        Surface source;
        int source_x, source_y;
        int update;
    };
    static constexpr std::size_t capacity = 5 * (table_bound + 1);
    std::array<Transfer, capacity> transfers_{};
    std::array<Rect, capacity> boxes_{};
    int transfer_count_ = 0, update_count_ = 0;
};

Rect new_place(const Scene& scene, const SpriteSlot& sprite) {
    const ImageRow& r = scene.image_table[sprite.sprite_image];
    return {round_to_int32(sprite.sprite_x), round_to_int32(sprite.sprite_y), r.width, r.height};
}

Rect old_place(const SpriteSlot& sprite) {
    return {sprite.old_x, sprite.old_y, sprite.old_width, sprite.old_height};
}

// The screen areas an active sprite's present covers: one rectangle over where
// it was and where it is now, or, for a sprite that jumped (a sparkle lit
// somewhere new), its two places apart; the screen between them has not changed.
int presented_areas(const Scene& scene, const SpriteSlot& sprite, std::array<Rect, 2>& areas) {
    const Rect was = old_place(sprite), is = new_place(scene, sprite);
    if (joins_update(was, is)) {
        areas[0] = present_rect(was.left, was.top, is.left, is.top, is.width, is.height);
        return 1;
    }
    areas[0] = was;
    areas[1] = is;
    return 2;
}

bool overlap(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Calls `band` with each part of `r` outside `covered`: a band above and one
// below the overlap, and one either side of it; `r` itself if they do not meet.
template <class Band>
void for_each_band_outside(const Rect& r, const Rect& covered, Band band) {
    if (!overlap(r, covered)) return band(r);
    const int left = std::max(r.left, covered.left), top = std::max(r.top, covered.top);
    const int right = std::min(r.left + r.width, covered.left + covered.width);
    const int bottom = std::min(r.top + r.height, covered.top + covered.height);
    if (top > r.top) band(Rect{r.left, r.top, r.width, top - r.top});
    if (r.top + r.height > bottom) band(Rect{r.left, bottom, r.width, r.top + r.height - bottom});
    if (left > r.left) band(Rect{r.left, top, left - r.left, bottom - top});
    if (r.left + r.width > right) band(Rect{right, top, r.left + r.width - right, bottom - top});
}

}  // namespace

Rect present_rect(int old_x, int old_y, int x, int y, int w, int h) {
    const auto [left, width] = extent(old_x, x, w);
    const auto [top, height] = extent(old_y, y, h);
    return {left, top, width, height};
}

void prepare_buffers(const Screen& screen, Blitter& blitter) {
    blitter.stretch_blt(Surface::screen, 0, 0, screen.screen_width, screen.screen_height, Surface::background_main, 0,
                        0, backdrop_width, backdrop_height, RasterOp::srccopy);
    for (Surface buffer : {Surface::background_work, Surface::background_copy}) {
        blitter.resize(buffer, screen.screen_width, screen.screen_height);
        blitter.bit_blt(buffer, 0, 0, screen.screen_width, screen.screen_height, Surface::screen, 0, 0,
                        RasterOp::srccopy);
    }
}

void blit_old_sprites(Scene& scene) {
    for (int i = 1; i <= scene.sprite_count; ++i) {
        SpriteSlot& sprite = scene.sprites[i];
        if (!sprite.sprite_active) continue;
        const ImageRow& r = scene.image_table[sprite.sprite_image];
        sprite.old_x = round_to_int32(sprite.sprite_x);
        sprite.old_y = round_to_int32(sprite.sprite_y);
        sprite.old_width = r.width;
        sprite.old_height = r.height;
        sprite.erase_pending = 1;
    }
}

namespace {

void erase(Blitter& blitter, const Rect& r) {
    if (r.width <= 0 || r.height <= 0) return;
    blitter.bit_blt(Surface::background_work, r.left, r.top, r.width, r.height, Surface::background_copy, r.left,
                    r.top, RasterOp::srccopy);
}

void draw(const Scene& scene, const SpriteSlot& sprite, Blitter& blitter) {
    const ImageRow& r = scene.image_table[sprite.sprite_image];
    blitter.bit_blt(Surface::background_work, round_to_int32(sprite.sprite_x), round_to_int32(sprite.sprite_y),
                    r.width, r.height, Surface::sprite, r.src_x, r.src_y,
                    sprite.sprite_transparent ? RasterOp::srcpaint : RasterOp::srccopy);
}

}  // namespace

bool goes_straight_to_screen(const Scene& scene, int slot) {
    const SpriteSlot& sprite = scene.sprites[slot];
    if (!sprite.sprite_active || sprite.sprite_transparent) return false;
    const Rect place = new_place(scene, sprite);
    for (int i = 1; i <= scene.sprite_count; ++i) {
        const SpriteSlot& other = scene.sprites[i];
        if (i == slot || !other.sprite_active) continue;
        std::array<Rect, 2> areas;
        const int count = presented_areas(scene, other, areas);
        for (int a = 0; a < count; ++a)
            if (overlap(areas[a], place)) return false;
    }
    return true;
}

void blit_new_sprites(Scene& scene, Blitter& blitter) {
    // Every erase comes before any drawing, so that no sprite's erase wipes out
    // another's drawing. Where a copied (opaque) sprite is about to be drawn
    // anyway, its old place needs no erasing: for the banner and the photograph,
    // which move a few pixels a frame, that is nearly all of it.
    for (int i = 1; i <= scene.sprite_count; ++i) {
        SpriteSlot& sprite = scene.sprites[i];
        if (!sprite.erase_pending) continue;
        sprite.erase_pending = 0;
        const Rect covered = sprite.sprite_active && !sprite.sprite_transparent ? new_place(scene, sprite) : Rect{};
        for_each_band_outside(old_place(sprite), covered, [&](const Rect& band) { erase(blitter, band); });
    }
    for (int i = 1; i <= scene.sprite_count; ++i) {
        if (scene.sprites[i].sprite_active && !goes_straight_to_screen(scene, i)) draw(scene, scene.sprites[i], blitter);
    }
}

void blit_flicker_free(const Scene& scene, Blitter& blitter) {
    PresentPlan plan;
    for (int i = 1; i <= scene.sprite_count; ++i) {
        const SpriteSlot& sprite = scene.sprites[i];
        if (!sprite.sprite_active) continue;
        std::array<Rect, 2> areas;
        const int count = presented_areas(scene, sprite, areas);
        if (!goes_straight_to_screen(scene, i)) {
            for (int a = 0; a < count; ++a) plan.add(areas[a]);
            continue;
        }
        // Its place comes from the sheet, and only the strips it left behind
        // from the composed frame. The place goes first, so that the strips
        // join its update.
        const Rect place = new_place(scene, sprite);
        const ImageRow& r = scene.image_table[sprite.sprite_image];
        plan.add(place, Surface::sprite, r.src_x, r.src_y);
        for (int a = 0; a < count; ++a)
            for_each_band_outside(areas[a], place, [&](const Rect& band) { plan.add(band); });
    }
    // The last update goes to the display when the frame loop next waits.
    plan.present(blitter);
}

void compose_sprites(const Scene& scene, Blitter& blitter) {
    for (int i = 1; i <= scene.sprite_count; ++i) {
        if (scene.sprites[i].sprite_active) draw(scene, scene.sprites[i], blitter);
    }
}

void full_repaint(Blitter& blitter) {
    blitter.bit_blt(Surface::screen, 0, 0, backdrop_width, backdrop_height, Surface::background_copy, 0, 0,
                    RasterOp::srccopy);
}

}  // namespace velmora
