// Rendering: pixels after drawing, text, pictures, glow, dirty regions, pixel hit tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <unistd.h>

#include "rt/bitmap.h"
#include "rt/clip.h"
#include "rt/render.h"
#include "rt/shape.h"
#include "rt/testing/driver.h"
#include "rt/text_field.h"

using namespace rt;

namespace {

// Dark by the measure of dark() below, so tests that count dark pixels need a light field behind
// the text.
constexpr uint32_t kBackground = 0x101010;

int red(uint32_t c) {
    return (c >> 16) & 0xFF;
}
int green(uint32_t c) {
    return (c >> 8) & 0xFF;
}
int blue(uint32_t c) {
    return c & 0xFF;
}

// Here alpha belongs to the fill, not to the object: setAlpha on the result is separate, and the
// two are tested apart.
std::shared_ptr<Shape> box(double x, double y, double w, double h, uint32_t color,
                           double alpha = 1) {
    auto s = make<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->setPosition(x, y);
    return s;
}

std::shared_ptr<Shape> polygon(std::vector<Point> pts, uint32_t color) {
    auto s = make<Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawPolygon(pts);
    return s;
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Two ways to paint are used: draw() repaints the whole stage, while r().render() repaints what
// changed since the last call and returns those rectangles. at() drops the alpha byte so that
// pixels compare directly with 0xRRGGBB colours.
struct RenderTest : ::testing::Test {
    rt::testing::Driver d;
    Stage& stage() { return d.stage(); }
    Renderer& r() { return d.renderer(); }
    uint32_t at(int x, int y) { return r().pixel(x, y) & 0xFFFFFF; }
    void draw() { r().renderAll(stage()); }
    // Pixels in [x0,x1) x [y0,y1) for which `pred` holds.
    template <class Pred>
    int count(int x0, int y0, int x1, int y1, Pred pred) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pred(at(x, y));
        return n;
    }
};

// The limits of dark and bright leave a gap from 0x60 to 0xA0, so half-covered grey edge pixels
// count as neither.
bool dark(uint32_t c) {
    return red(c) < 0x60 && green(c) < 0x60 && blue(c) < 0x60;
}
bool bright(uint32_t c) {
    return red(c) > 0xA0 && green(c) > 0xA0 && blue(c) > 0xA0;
}

}  // namespace

TEST_F(RenderTest, TransformsPlaceShapesWhereTheyBelong) {
    auto holder = make<Clip>();
    holder->setPosition(100, 100);
    auto s = box(0, 0, 20, 10, 0xFF0000);
    s->setPosition(50, 0);
    s->setScale(2);
    // The local corner (20, 10) goes to (-20, 40), and with the combined offset of (150, 100) it
    // lands on stage (130, 140).
    s->setRotation(90);  // clockwise: x' = -2y, y' = 2x
    holder->addChild(s);
    stage().addChild(holder);
    draw();
    EXPECT_EQ(at(140, 120), 0xFF0000u);  // inside [130,150) x [100,140)
    EXPECT_EQ(at(131, 139), 0xFF0000u);
    EXPECT_EQ(at(152, 120), kBackground);
    EXPECT_EQ(at(140, 142), kBackground);
    EXPECT_EQ(at(110, 105), kBackground);  // where it would be without rotation
}

TEST_F(RenderTest, NestedClipsDrawTheirGraphicsUnderTheirChildren) {
    auto outer = make<Clip>();
    outer->setPosition(50, 50);
    outer->graphics().beginFill(0x0000FF);
    outer->graphics().drawRect(0, 0, 100, 100);
    auto inner = make<Clip>();
    inner->setPosition(10, 10);
    inner->setScale(0.5);
    inner->graphics().beginFill(0x00FF00);
    inner->graphics().drawRect(0, 0, 40, 40);
    // This child lies outside the inner clip's own 40 by 40 square: local 40 to 60 is halved to 20
    // to 30 and starts from stage 60.
    inner->addChild(box(40, 40, 20, 20, 0xFF0000));
    outer->addChild(inner);
    stage().addChild(outer);
    draw();
    EXPECT_EQ(at(55, 55), 0x0000FFu);
    EXPECT_EQ(at(65, 65), 0x00FF00u);  // inner: stage 60..80
    EXPECT_EQ(at(85, 85), 0xFF0000u);  // its child: stage 80..90
    EXPECT_EQ(at(95, 95), 0x0000FFu);
    EXPECT_EQ(at(155, 155), kBackground);
}

TEST_F(RenderTest, ContainerAlphaFadesTheGroupAsAWhole) {
    auto group = make<Clip>();
    group->addChild(box(100, 100, 40, 40, 0xFFFFFF));
    group->addChild(box(120, 100, 40, 40, 0xFFFFFF));
    group->setAlpha(0.5);
    stage().addChild(group);
    auto single = box(300, 100, 40, 40, 0xFFFFFF);
    single->setAlpha(0.5);
    stage().addChild(single);
    draw();
    // White at half alpha over grey 16 gives about 135. Fading the boxes separately would give
    // about 195 where they overlap, from x 120 to 140, so equal values show that the group was
    // blended once.
    uint32_t once = at(105, 110), overlap = at(130, 110);
    EXPECT_EQ(once, overlap);  // the overlap is not drawn darker or lighter
    EXPECT_NEAR(red(once), (255 + 16) / 2, 2);
    EXPECT_EQ(at(310, 110), once);
}

TEST_F(RenderTest, HiddenObjectsAndTheirChildrenAreNotDrawn) {
    auto hidden = box(100, 100, 40, 40, 0xFF0000);
    hidden->setVisible(false);
    auto parent = make<Clip>();
    parent->addChild(box(200, 100, 40, 40, 0x00FF00));
    parent->setVisible(false);
    auto clear = box(300, 100, 40, 40, 0x0000FF, 1);
    clear->setAlpha(0);
    stage().addChild(hidden);
    stage().addChild(parent);
    stage().addChild(clear);
    draw();
    EXPECT_EQ(at(120, 120), kBackground);
    EXPECT_EQ(at(220, 120), kBackground);
    EXPECT_EQ(at(320, 120), kBackground);
    hidden->setVisible(true);
    // A partial render is enough here: making the object visible has to mark its area as changed.
    r().render(stage());
    EXPECT_EQ(at(120, 120), 0xFF0000u);
}

TEST_F(RenderTest, GradientsRunFromStopToStop) {
    auto s = make<Shape>();
    s->graphics().beginLinearFill({{0, 0x000000}, {1, 0xFFFFFF}}, 0, 0, 200, 0);
    s->graphics().drawRect(0, 0, 200, 20);
    s->setPosition(100, 100);
    stage().addChild(s);
    draw();
    // Local x 2, 100 and 198 of a 200 wide gradient correspond to about 1, 50 and 99 percent
    // white, so the middle is near 128.
    EXPECT_LT(red(at(102, 110)), 10);
    EXPECT_NEAR(red(at(200, 110)), 128, 4);
    EXPECT_GT(red(at(298, 110)), 245);
}

TEST_F(RenderTest, TextFieldDrawsDarkGlyphsInsideItsBox) {
    auto f = make<TextField>(200, 40);
    f->setBorder(true, 0x000000, 0xFFFFFF);
    f->setSize(20);
    f->setText("Hello");
    f->setPosition(100, 100);
    stage().addChild(f);
    draw();
    // Glyphs on the left of the inner area, white after them, the border around.
    EXPECT_GT(count(103, 103, 170, 137, dark), 60);
    EXPECT_EQ(count(180, 103, 297, 137, dark), 0);
    EXPECT_EQ(at(100, 120), 0u);  // border
    EXPECT_EQ(at(250, 120), 0xFFFFFFu);
    EXPECT_EQ(at(305, 120), kBackground);
    // Whole-pixel glyph origins: some glyph pixels are fully dark, not smeared grey.
    EXPECT_GT(count(103, 103, 170, 137, [](uint32_t c) { return c == 0; }), 10);
}

TEST_F(RenderTest, TextAlignsAndWrapsInsideTheField) {
    auto centred = make<TextField>(300, 30);
    // A white outline on white ground leaves the glyphs as the only dark pixels.
    centred->setBorder(true, 0xFFFFFF, 0xFFFFFF);
    centred->setAlign(TextField::Align::Center);
    centred->setText("mid");
    centred->setPosition(100, 50);
    auto wrapped = make<TextField>(120, 80);
    wrapped->setBorder(true, 0xFFFFFF, 0xFFFFFF);
    wrapped->setWordWrap(true);
    wrapped->setText("several words that cannot fit on one line");
    wrapped->setPosition(100, 200);
    stage().addChild(centred);
    stage().addChild(wrapped);
    draw();
    // The field spans 100 to 400 with its middle at 250, so the short word is looked for between
    // 230 and 270, and the outer parts must stay empty.
    EXPECT_EQ(count(102, 52, 200, 78, dark), 0);
    EXPECT_GT(count(230, 52, 270, 78, dark), 20);
    EXPECT_EQ(count(300, 52, 398, 78, dark), 0);
    EXPECT_GT(count(102, 202, 218, 218, dark), 20);  // first line
    EXPECT_GT(count(102, 222, 218, 250, dark), 20);  // and more below it
}

TEST_F(RenderTest, FocusedInputFieldShowsACaret) {
    auto f = make<TextField>(100, 24);
    f->setType(TextField::Type::Input);
    f->setBorder(true, 0xFFFFFF, 0xFFFFFF);
    f->setPosition(100, 100);
    stage().addChild(f);
    draw();
    EXPECT_EQ(count(101, 101, 199, 123, dark), 0);
    stage().setFocus(f.get());
    // Gaining focus must by itself mark the field as changed. The text is empty, so the caret
    // stands at the left edge and nothing dark may appear further right.
    r().render(stage());
    EXPECT_GT(count(101, 101, 106, 123, dark), 10);
    EXPECT_EQ(count(110, 101, 199, 123, dark), 0);
}

TEST_F(RenderTest, TextRunsOfGraphicsDrawInTheirMeasuredBox) {
    auto s = make<Shape>();
    TextCmd t;
    t.text = "Score 42";
    t.size = 18;
    t.color = 0xFFFFFF;
    t.x = 400, t.y = 200, t.align = 1;
    s->graphics().drawText(t);
    stage().addChild(s);
    draw();
    // The measured bounds are checked against real pixels: enough bright ones inside, none above,
    // below or to the left beyond a margin of a pixel or two. Casting to int cuts fractions off,
    // hence the added 1 on the far sides.
    Rect b = s->getBounds();
    EXPECT_GT(count(int(b.x), int(b.y), int(b.right()) + 1, int(b.bottom()) + 1, bright), 40);
    EXPECT_EQ(count(0, 0, 800, int(b.y) - 1, bright), 0);
    EXPECT_EQ(count(0, int(b.bottom()) + 2, 800, 480, bright), 0);
    EXPECT_EQ(count(0, 0, int(b.x) - 2, 480, bright), 0);
}

TEST_F(RenderTest, PicturesRoundTripThroughPngAndDraw) {
    stage().addChild(box(0, 0, 20, 20, 0xFF0000));
    stage().addChild(box(20, 0, 20, 20, 0x00FF00));
    stage().addChild(box(0, 20, 40, 20, 0x0000FF, 0.5));
    // A second renderer of 40 by 40 pixels draws the same stage, cropped to the three boxes.
    Renderer small(40, 40);
    small.renderAll(stage());
    auto path = std::filesystem::temp_directory_path() / "render_test_picture.png";
    ASSERT_TRUE(small.writePng(path.string()));
    std::string bytes = readFile(path);
    std::filesystem::remove(path);
    auto data = BitmapData::fromPng(bytes);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->width, 40);
    EXPECT_EQ(data->height, 40);
    EXPECT_EQ(data->pixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(data->pixel(25, 5), 0xFF00FF00u);
    EXPECT_EQ(data->pixel(40, 5), 0u);  // outside

    stage().removeChildren();
    auto pic = make<Bitmap>(data);
    pic->setPosition(300, 300);
    pic->setScale(2);
    stage().addChild(pic);
    EXPECT_EQ(pic->getBounds(), (Rect{300, 300, 80, 80}));
    r().render(stage());
    EXPECT_EQ(at(310, 310), 0xFF0000u);
    EXPECT_EQ(at(370, 310), 0x00FF00u);
    // At scale 2, stage (305, 375) falls on picture pixel (2, 37), which lies in the same evenly
    // coloured area as (5, 35).
    EXPECT_EQ(at(305, 375), data->pixel(5, 35) & 0xFFFFFF);
    EXPECT_EQ(at(10, 10), kBackground);
}

TEST(BitmapData, CorruptOrForgedPngGivesNull) {
    Renderer small(8, 8);
    auto path = std::filesystem::temp_directory_path() / "render_test_corrupt.png";
    ASSERT_TRUE(small.writePng(path.string()));
    std::string good = readFile(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(BitmapData::fromPng(good));

    std::string truncated = good.substr(0, good.size() / 2);
    std::string flipped = good;
    // The PNG signature takes 8 bytes and the header chunk 25, and the next chunk's length and
    // type take 8 more, so 41 is the first byte of its data. The last 12 bytes are the end chunk.
    // Inverting what lies between keeps the start and end of the file intact but spoils its
    // contents.
    for (size_t i = 41; i < flipped.size() - 12; ++i) flipped[i] = char(~flipped[i]);
    std::string huge = good;  // the header claims 100000 x 100000
    // Width and height are big-endian four byte numbers at offsets 16 and 20; 0x000186A0 is
    // 100000. The header checksum is not updated, yet the size is the expected complaint, so the
    // dimensions have to be checked first.
    huge[16] = 0, huge[17] = 1, huge[18] = char(0x86), huge[19] = char(0xA0);
    huge[20] = 0, huge[21] = 1, huge[22] = char(0x86), huge[23] = char(0xA0);
    struct Case {
        std::string bytes;
        const char* why;
    };
    for (const Case& bad :
         {Case{std::string(), "is not a PNG picture"},
          Case{"not a picture at all", "is not a PNG picture"},
          Case{truncated, "is not a PNG picture"}, Case{flipped, "is not a PNG picture"},
          Case{huge, "is too large (100000 x 100000 pixels"}}) {
        std::string why;
        EXPECT_FALSE(BitmapData::fromPng(bad.bytes, &why)) << bad.bytes.size() << " bytes";
        // The message must begin with the reason, as position 0 says; one that merely contains it
        // fails.
        EXPECT_EQ(why.find(bad.why), 0u) << why;
    }
    EXPECT_FALSE(small.writePng("/nonexistent-dir/x.png"));
}

TEST(BitmapData, PixelBudgetIsCheckedBeforeDecoding) {
    struct Case {
        int width, height;
        bool taken;
    };
    // Both accepted sizes have exactly 4194304 pixels, and one more column or row is refused. The
    // wide pair shows that the product counts, not the length of a side.
    for (const Case& c : {Case{2048, 2048, true}, Case{2049, 2048, false}, Case{8192, 512, true},
                          Case{8192, 513, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Renderer r(c.width, c.height);
        // One file per process: several builds' tests may run on this machine at once.
        auto path = std::filesystem::temp_directory_path() /
                    ("render_test_budget_" + std::to_string(::getpid()) + ".png");
        ASSERT_TRUE(r.writePng(path.string()));
        std::string why;
        auto data = BitmapData::fromPng(readFile(path), &why);
        std::filesystem::remove(path);
        EXPECT_EQ(data != nullptr, c.taken);
        if (!c.taken) {
            EXPECT_NE(why.find("too large"), std::string::npos) << why;
        }
    }
}

TEST(BitmapData, ScaledCopyAveragesAndKeepsItsColour) {
    auto data = std::make_shared<BitmapData>();
    data->width = 4, data->height = 2, data->stride = 16;
    data->pixels.resize(32);
    for (int i = 0; i < 8; ++i) {
        const uint32_t p = i % 2 ? 0xFFFFFFFFu : 0xFF000000u;  // black and white columns
        std::memcpy(data->pixels.data() + i * 4, &p, 4);
    }
    // Each target pixel covers a 2 by 2 block with two black and two white pixels, so its mean is
    // about 128. Picking a single source pixel would give 0 or 255 and miss the tolerance of 40.
    auto small = data->scaled(2, 1);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width, 2);
    EXPECT_EQ(small->height, 1);
    const uint32_t grey = small->pixel(0, 0);
    EXPECT_EQ(grey >> 24, 0xFFu);
    EXPECT_NEAR(int(grey & 0xFF), 128, 40) << std::hex << grey;
    EXPECT_EQ(data->scaled(0, 5), nullptr);
}

TEST_F(RenderTest, GlowSurroundsTheSilhouetteInItsColour) {
    auto s = box(200, 200, 40, 40, 0xFFFFFF);
    s->setGlow(GlowFilter{.color = 0xFF0000, .alpha = 1, .blurX = 6, .blurY = 6, .strength = 2});
    stage().addChild(s);
    draw();
    EXPECT_EQ(at(220, 220), 0xFFFFFFu);  // the object stays on top
    uint32_t near1 = at(198, 220), near4 = at(195, 220);
    // The background is neutral grey and the box white, so red above green can come only from the
    // glow.
    EXPECT_GT(red(near1), green(near1) + 80);
    EXPECT_GT(red(near4), green(near4) + 20);
    EXPECT_GT(red(near1), red(near4));   // fading outwards
    EXPECT_GT(red(at(220, 244)), 0x30);  // below too
    EXPECT_EQ(at(180, 220), kBackground);
    EXPECT_EQ(at(260, 260), kBackground);
}

TEST_F(RenderTest, NothingChangedMeansNothingDrawn) {
    for (int i = 0; i < 30; ++i) stage().addChild(box(20 * i, 300, 15, 15, 0x00FF00));
    EXPECT_FALSE(r().render(stage()).empty());  // the first frame draws everything
    // With no change since the last call, the returned list of repainted rectangles must be empty.
    EXPECT_TRUE(r().render(stage()).empty());
    EXPECT_TRUE(r().render(stage()).empty());
}

TEST_F(RenderTest, OneMovedObjectRedrawsOnlyAroundItsOldAndNewPlace) {
    for (int i = 0; i < 40; ++i) stage().addChild(box(20 * i, 400, 15, 15, 0x00FF00));
    auto mover = box(10, 10, 20, 20, 0xFF0000);
    stage().addChild(mover);
    r().render(stage());
    // Copied before the move, so the frame afterwards can be compared byte by byte outside the
    // repainted rectangles.
    std::vector<uint8_t> before(r().pixels(), r().pixels() + r().stride() * r().height());

    mover->setPosition(300, 200);
    std::vector<Rect> redrawn = r().render(stage());
    ASSERT_FALSE(redrawn.empty());
    double area = 0;
    bool oldPlace = false, newPlace = false;
    for (const Rect& q : redrawn) {
        area += q.width * q.height;
        // Both corners have to lie in one and the same rectangle, which means that it covers the
        // object whole.
        oldPlace |= q.contains(10, 10) && q.contains(30, 30);
        newPlace |= q.contains(300, 200) && q.contains(320, 220);
    }
    EXPECT_TRUE(oldPlace);
    EXPECT_TRUE(newPlace);
    // Allows 30 by 30 pixels for each of the two places, that is the 20 by 20 box plus 5 on every
    // side.
    EXPECT_LT(area, 2 * 30 * 30);
    EXPECT_LE(r().objectsDrawn(), 3u);  // the stage and the mover; the row is skipped
    EXPECT_EQ(at(20, 20), kBackground);
    EXPECT_EQ(at(310, 210), 0xFF0000u);
    // Every pixel outside the redrawn rectangles is untouched.
    int changedOutside = 0;
    for (int y = 0; y < r().height(); ++y)
        for (int x = 0; x < r().width(); ++x) {
            bool inside = false;
            for (const Rect& q : redrawn)
                inside |= x >= q.x && x < q.right() && y >= q.y && y < q.bottom();
            // The stride is in bytes and can exceed width times 4, so rows are reached through it.
            size_t i = size_t(y) * r().stride() + size_t(x) * 4;
            if (!inside && std::memcmp(&before[i], r().pixels() + i, 4) != 0) ++changedOutside;
        }
    EXPECT_EQ(changedOutside, 0);
}

TEST_F(RenderTest, RedrawnContentsMatchTheirFirstDrawingAndFollowChanges) {
    // Fractional positions and rotation give partly covered edge pixels, where a redraw that
    // differs slightly from the first drawing would show.
    auto s = box(100.3, 50.6, 40, 30, 0xFF8800);
    s->graphics().lineStyle(3, 0x0000FF);
    s->graphics().drawCircle(20, 15, 10);
    auto turned = box(300, 100, 60, 20, 0x00FF00);
    turned->setRotation(20);
    turned->setAlpha(0.6);
    auto outlined = make<Shape>();  // its line overlaps its fill: faded as one
    outlined->graphics().beginFill(0xFFFFFF);
    outlined->graphics().lineStyle(4, 0xFF0000);
    outlined->graphics().drawRect(0, 0, 40, 40);
    outlined->setPosition(500.5, 300);
    outlined->setAlpha(0.5);
    stage().addChild(outlined);
    auto f = make<TextField>(150, 30);
    f->setText("Same every time");
    f->setBorder(true, 0x000000, 0xFFFFFF);
    f->setPosition(100.5, 200.25);
    stage().addChild(s);
    stage().addChild(turned);
    stage().addChild(f);
    auto frame = [&] {
        // Forces the whole stage to be repainted although nothing changed. With render() alone the
        // later frames would draw nothing and match trivially.
        stage().markAllDirty();
        r().render(stage());
        return std::vector<uint8_t>(r().pixels(), r().pixels() + r().stride() * r().height());
    };
    std::vector<uint8_t> first = frame();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(), first) << "frame " << i;

    s->graphics().clear();
    s->graphics().beginFill(0x00FFFF);
    s->graphics().drawRect(0, 0, 40, 30);
    f->setText("Changed");
    frame();
    EXPECT_EQ(at(110, 60), 0x00FFFFu);
    EXPECT_EQ(count(180, 202, 248, 228, dark), 0);  // the old text is gone
}

TEST_F(RenderTest, FramesRedrawnByRegionsMatchAFullRedraw) {
    auto bg = make<Shape>();
    bg->graphics().beginLinearFill({{0, 0x203048}, {1, 0x405878}}, 0, 0, 0, 480);
    bg->graphics().drawRect(0, 0, 800, 480);
    stage().addChild(bg);
    std::vector<std::shared_ptr<Clip>> tiles;
    for (int i = 0; i < 12; ++i) {
        auto t = make<Clip>();
        t->graphics().beginFill(0xC08040);
        t->graphics().lineStyle(1, 0x000000);
        t->graphics().drawRect(0, 0, 50, 50);
        t->addChild(box(10, 10, 20, 20, 0x2050A0));
        t->setPosition(100 + (i % 4) * 52, 100 + (i / 4) * 52);
        stage().addChild(t);
        tiles.push_back(t);
    }
    auto field = make<TextField>(200, 30);
    field->setType(TextField::Type::Input);
    field->setBorder(true, 0x000000, 0xFFFFFF);
    field->setPosition(400, 50);
    stage().addChild(field);

    // A fixed seed repeats the same steps in each run of a build, so a failing step number can be
    // reproduced. The modulo gives 0 to n - 1 and avoids the standard distributions, whose results
    // can differ between libraries.
    std::mt19937 random(7);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    for (int step = 0; step < 80; ++step) {
        Clip& t = *tiles[pick(12)];
        switch (pick(6)) {
            case 0:
                t.setGlow(GlowFilter{0xFFFFFF, 1, 5, 5, double(1 + pick(5))});
                break;
            case 1:
                t.setGlow(std::nullopt);
                break;
            case 2:
                // Moves by -7 to 7 pixels in steps of 0.7, so tiles mostly end between whole
                // pixels.
                t.setPosition(t.x() + (pick(21) - 10) * 0.7, t.y() + (pick(21) - 10) * 0.7);
                break;
            case 3:
                // Index 0 puts the tile behind the full-size background, where it has to
                // disappear.
                stage().setChildIndex(&t, pick(stage().numChildren()));
                break;
            case 4:
                stage().setFocus(pick(2) ? field.get() : nullptr);
                // Typed straight into the field, whether or not it has just received the focus.
                field->typeText("7");
                break;
            case 5:
                t.setAlpha(pick(10) / 9.0);
                t.setRotation(pick(30));
                t.getChildAt(0)->setVisible(pick(3) > 0);
                break;
        }
        r().render(stage());
        // The fresh renderer has no earlier frame, so it serves as the reference for what the
        // partial repaints have built up over the steps.
        Renderer full;
        full.renderAll(stage());
        int differing = 0;
        for (int y = 0; y < 480; ++y) {
            const uint8_t* a = r().pixels() + size_t(y) * r().stride();
            const uint8_t* b = full.pixels() + size_t(y) * full.stride();
            if (std::memcmp(a, b, 800 * 4) == 0) continue;
            // Compositing order may round a channel by a unit or two.
            for (int i = 0; i < 800 * 4; ++i) differing += std::abs(int(a[i]) - int(b[i])) > 2;
        }
        // Stops at the first difference, since later steps could carry the same stale pixels on.
        ASSERT_EQ(differing, 0) << "step " << step;
    }
}

TEST_F(RenderTest, PixelHitTestSeesOnlyDrawnPixels) {
    // Two triangles whose boxes overlap but whose drawn halves do not touch.
    auto lower = polygon({{0, 0}, {0, 100}, {100, 100}}, 0xFF0000);
    // The lower triangle fills y >= x, the upper one y <= x - 10, which leaves a strip between
    // them.
    auto upper = polygon({{10, 0}, {100, 0}, {100, 90}}, 0x00FF00);
    lower->setPosition(100, 100), upper->setPosition(100, 100);
    stage().addChild(lower);
    stage().addChild(upper);
    EXPECT_TRUE(lower->hitTestObject(*upper));
    EXPECT_FALSE(lower->hitTestPixels(*upper));
    EXPECT_FALSE(upper->hitTestPixels(*lower));
    // The shift by 20 changes the upper condition to y <= x + 10, so points with x <= y <= x + 10
    // can belong to both.
    upper->setY(120);  // now they overlap in a band along the diagonal
    EXPECT_TRUE(lower->hitTestPixels(*upper));

    // A dot inside a ring's hole, then on the ring.
    auto ring = make<Shape>();
    ring->graphics().lineStyle(6, 0xFFFFFF);
    ring->graphics().drawCircle(0, 0, 40);
    ring->setPosition(400, 300);
    auto dot = make<Clip>();
    dot->graphics().beginFill(0xFFFFFF);
    dot->graphics().drawCircle(0, 0, 8);
    dot->setPosition(400, 300);
    stage().addChild(ring);
    stage().addChild(dot);
    EXPECT_TRUE(ring->hitTestObject(*dot));
    EXPECT_FALSE(ring->hitTestPixels(*dot));
    dot->setPosition(440, 300);
    EXPECT_TRUE(ring->hitTestPixels(*dot));
    EXPECT_TRUE(dot->hitTestPixels(*ring));

    // A hidden child and a fully transparent fill draw nothing.
    auto area = box(600, 100, 50, 50, 0xFFFFFF);
    auto probe = make<Clip>();
    auto hiddenPart = box(600, 100, 50, 50, 0xFFFFFF);
    hiddenPart->setVisible(false);
    probe->addChild(hiddenPart);
    // The visible part of the probe starts at x 660, past the area's right edge at 650; the part
    // that would overlap is the hidden one.
    probe->addChild(box(660, 100, 10, 10, 0xFFFFFF));
    auto glass = box(610, 110, 20, 20, 0xFFFFFF, 0);
    stage().addChild(area);
    stage().addChild(probe);
    stage().addChild(glass);
    EXPECT_FALSE(area->hitTestPixels(*probe));
    EXPECT_FALSE(area->hitTestPixels(*glass));
    EXPECT_TRUE(glass->hitTestPoint(620, 120, true));  // still a hit area for the pointer
}

TEST_F(RenderTest, RasterAlphaCoversTheAreaInStagePixels) {
    auto holder = make<Clip>();
    holder->setPosition(-40, -40);
    auto s = box(50, 50, 10, 10, 0xFFFFFF);  // stage (10,10) to (20,20)
    s->setAlpha(0.5);
    holder->addChild(s);
    stage().addChild(holder);
    int w = 0, h = 0;
    // The mask holds one byte per pixel, row by row, with stage (5, 5) as its first. The holder's
    // offset of -40 moves the box to stage (10, 10), so column 14 is stage x 19, the last one
    // covered, and column 15 is already outside.
    std::vector<uint8_t> mask = rasterAlpha(*s, {5, 5, 20, 10}, w, h);
    ASSERT_EQ(w, 20);
    ASSERT_EQ(h, 10);
    EXPECT_EQ(mask[0], 0);            // stage (5,5)
    EXPECT_EQ(mask[5 * w + 5], 255);  // stage (10,10): alpha of its own is ignored
    EXPECT_EQ(mask[9 * w + 14], 255);
    EXPECT_EQ(mask[9 * w + 15], 0);  // stage (20,14)
}

TEST_F(RenderTest, AbsurdGeometryDrawsWithoutHarm) {
    const double nan = std::nan("");
    auto s = make<Shape>();
    s->graphics().beginFill(0xFFFFFF);
    // Not a number, values whose squares overflow a double, and positions beyond the range of a
    // 32-bit int: none may crash or upset the drawing of other objects.
    s->graphics().drawRect(nan, 0, 10, 10);
    s->graphics().drawCircle(1e300, 1e300, 1e300);
    s->setGlow(GlowFilter{});
    auto far = box(0, 0, 10, 10, 0xFFFFFF);
    far->setPosition(1e12, -1e12);
    far->setGlow(GlowFilter{});
    auto huge = make<TextField>(300, 40);
    huge->setSize(1e9);
    huge->setText("big");
    stage().addChild(s);
    stage().addChild(far);
    stage().addChild(huge);
    // An ordinary box added last shows that drawing goes on after the extreme objects.
    stage().addChild(box(400, 400, 10, 10, 0x00FF00));
    for (int i = 0; i < 3; ++i) {
        stage().markAllDirty();
        r().render(stage());
    }
    EXPECT_EQ(at(405, 405), 0x00FF00u);
    EXPECT_FALSE(far->hitTestPixels(*s));
}
