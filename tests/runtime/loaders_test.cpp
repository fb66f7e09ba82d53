/*
 * Exercises text and picture loading against a temporary publish folder and checks which events
 * arrive, in what order and on which frame. The fixture writes the files and creates the runtime,
 * a Record listens to a loader before its load starts, and calls to frame or advance then carry
 * the load forward. Nothing is to be reported inside load itself. Pictures arrive in 16 byte
 * chunks, so the expected progress counts follow from the file sizes.
 */
#include "rt/loaders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/runtime.h"
#include "rt/trace.h"

namespace {

namespace fs = std::filesystem;

// A 3 x 2 picture of opaque red pixels.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9d,
    0x74, 0x66, 0x1a, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0xf0, 0x1f, 0x86, 0x19, 0x90, 0x39, 0x00, 0x9b, 0x7e, 0x0b, 0xf5, 0x72, 0xb0,
    0xb9, 0x3c, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// What a loader reported, in order.
struct Record {
    std::vector<std::string> events;
    std::vector<std::pair<double, double>> progress;
    std::string errorText;

    // The listeners keep a pointer to this record, so it has to stay in place for as long as the
    // dispatcher may fire. Events are stored in arrival order, which lets tests compare whole
    // sequences.
    void listen(rt::EventDispatcher& d) {
        for (const char* type : {rt::ev::progress, rt::ev::complete, rt::ev::ioError}) {
            d.addEventListener(type, "record", [this](rt::Event& e) {
                events.push_back(e.type);
                if (e.type == rt::ev::progress) progress.emplace_back(e.bytesLoaded, e.bytesTotal);
                if (e.type == rt::ev::ioError) errorText = e.text;
            });
        }
    }
};

class LoadersTest : public ::testing::Test {
  protected:
    LoadersTest() {
        std::random_device rd;
        // The random suffix keeps test processes that run at the same time in separate folders.
        root = fs::temp_directory_path() / ("tarnwick-loaders-test-" + std::to_string(rd()));
        fs::create_directories(root / "Publish" / "Thumb");
        write("Publish/Product.xml", "\xEF\xBB\xBF<?xml version='1.0'?><Product/>\n");
        write("Publish/Thumb/1.png", std::string(reinterpret_cast<const char*>(kPng), sizeof kPng));
        write("Publish/Thumb/broken.png", "\x89PNG but nothing after");
        // This file sits beside Publish, not in it, and serves as the target for paths that climb
        // out.
        write("secret.txt", "outside");
        previous_ = rt::setTraceSink([this](const std::string& l) { traces.push_back(l); });
        rt::Settings settings;
        settings.publishDir = root / "Publish";
        settings.loadChunkBytes = 16;
        runtime = std::make_unique<rt::Runtime>(settings);
    }
    ~LoadersTest() override {
        // The runtime goes first, while the trace sink and the files it may use are still in
        // place. The sink writes to a member of this fixture and must be replaced before that
        // member dies.
        runtime.reset();
        rt::setTraceSink(previous_);
        fs::remove_all(root);
    }
    void write(const std::string& rel, const std::string& bytes) {
        std::ofstream(root / rel, std::ios::binary) << bytes;
    }

    fs::path root;
    std::vector<std::string> traces;
    std::unique_ptr<rt::Runtime> runtime;

  private:
    rt::TraceSink previous_;
};

TEST_F(LoadersTest, TextLoaderReadsTheWholeFileOnALaterFrame) {
    auto loader = std::make_shared<rt::TextLoader>();
    Record rec;
    rec.listen(*loader);
    loader->load("Product.xml");
    EXPECT_TRUE(rec.events.empty());
    runtime->frame();
    ASSERT_EQ(rec.events, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(loader->data(), "\xEF\xBB\xBF<?xml version='1.0'?><Product/>\n");
    runtime->advance(1000);
    EXPECT_EQ(rec.events.size(), 1u);
}

TEST_F(LoadersTest, TextLoaderCannotStartWithoutAPath) {
    rt::TextLoader loader;
    EXPECT_THROW(loader.load(""), std::invalid_argument);
}

TEST_F(LoadersTest, UnreadablePathsGiveIoErrorOnALaterFrame) {
    // The list covers a missing file, climbing out at once, climbing out through a subfolder, an
    // absolute path and a folder in place of a file.
    for (const char* path :
         {"Missing.xml", "../secret.txt", "Thumb/../../secret.txt", "/etc/hostname", "Thumb"}) {
        SCOPED_TRACE(path);
        for (int kind = 0; kind < 2; ++kind) {
            // Keeps the loader alive past the branch that created it; a destroyed loader would
            // report nothing.
            std::shared_ptr<rt::EventDispatcher> loader;
            Record rec;
            if (kind == 0) {
                auto text = std::make_shared<rt::TextLoader>();
                rec.listen(*text);
                text->load(path);
                loader = text;
            } else {
                auto picture = std::make_shared<rt::PictureLoader>();
                rec.listen(*picture);
                picture->load(path);
                loader = picture;
            }
            EXPECT_TRUE(rec.events.empty());
            runtime->frame();
            runtime->frame();
            EXPECT_EQ(rec.events, (std::vector<std::string>{"ioError"}));
            EXPECT_FALSE(rec.errorText.empty());
        }
    }
}

TEST_F(LoadersTest, IoErrorsSayWhyThePathCannotBeRead) {
    struct Case {
        std::string path, reason;
    };
    // The third name has 304 characters, above the usual 255 byte limit for one file name on
    // Linux. The fourth also exceeds the 4096 byte limit for a whole path.
    const Case cases[] = {
        {"Missing.xml", "no such file"},
        {"../secret.txt", "outside the publish folder"},
        {std::string(300, 'x') + ".png", "is too long"},
        {"Thumb/" + std::string(5000, 'y'), "is too long"},
    };
    for (const Case& c : cases) {
        for (bool picture : {false, true}) {
            SCOPED_TRACE(c.path.substr(0, 20) + (picture ? " picture" : " text"));
            Record rec;
            std::shared_ptr<rt::EventDispatcher> keep;
            if (picture) {
                auto loader = std::make_shared<rt::PictureLoader>();
                rec.listen(*loader);
                loader->load(c.path);
                keep = loader;
            } else {
                auto loader = std::make_shared<rt::TextLoader>();
                rec.listen(*loader);
                loader->load(c.path);
                keep = loader;
            }
            runtime->frame();
            runtime->frame();
            EXPECT_NE(rec.errorText.find(c.reason), std::string::npos) << rec.errorText;
        }
    }
}

TEST_F(LoadersTest, PictureLoaderReportsProgressThenComplete) {
    std::shared_ptr<rt::PictureLoader> loader;
    {
        // The scope covers construction but not the call to load, so the domain checked at the end
        // must have been remembered by the loader.
        rt::DomainScope scope(2);
        loader = std::make_shared<rt::PictureLoader>();
    }
    Record rec;
    rec.listen(*loader);
    loader->load("Thumb/1.png");
    runtime->frame();
    ASSERT_EQ(rec.progress.size(), 1u);  // one chunk a frame
    EXPECT_EQ(rec.progress[0], (std::pair<double, double>{16, sizeof kPng}));
    for (int i = 0; i < 10; ++i) runtime->frame();

    // The picture has 74 bytes, so (74 + 15) / 16 gives 5 chunks: progress at 16, 32, 48, 64 and
    // 74, followed by complete as the sixth event.
    const size_t chunks = (sizeof kPng + 15) / 16;
    ASSERT_EQ(rec.events.size(), chunks + 1);
    EXPECT_EQ(rec.events.back(), "complete");
    for (size_t i = 0; i < chunks; ++i) {
        EXPECT_EQ(rec.progress[i].first, std::min<double>(16 * (i + 1), sizeof kPng));
        EXPECT_EQ(rec.progress[i].second, sizeof kPng);
    }
    ASSERT_NE(loader->bitmapData(), nullptr);
    EXPECT_EQ(loader->bitmapData()->width, 3);
    EXPECT_EQ(loader->bitmapData()->height, 2);
    EXPECT_EQ(loader->bitmapData()->pixel(1, 1), 0xFFFF0000u);
    ASSERT_NE(loader->content(), nullptr);
    EXPECT_EQ(loader->content()->domain(), 2);  // made for the module that asked for it
}

TEST_F(LoadersTest, CorruptPictureReportsProgressThenIoError) {
    auto loader = std::make_shared<rt::PictureLoader>();
    Record rec;
    rec.listen(*loader);
    loader->load("Thumb/broken.png");
    for (int i = 0; i < 5; ++i) runtime->frame();
    // The file has 22 bytes, read as 16 and then 6. Both chunks are reported before decoding
    // fails.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"progress", "progress", "ioError"}));
    EXPECT_EQ(loader->content(), nullptr);
}

TEST_F(LoadersTest, LoaderDestroyedMidLoadDoesNothingMore) {
    auto loader = std::make_shared<rt::PictureLoader>();
    auto rec = std::make_shared<Record>();
    rec->listen(*loader);
    loader->load("Thumb/1.png");
    runtime->frame();
    ASSERT_EQ(rec->events.size(), 1u);
    // This drops the last owner after one of five chunks. The record lives on separately and would
    // show a further event.
    loader.reset();
    for (int i = 0; i < 10; ++i) runtime->frame();
    EXPECT_EQ(rec->events.size(), 1u);
}

TEST_F(LoadersTest, ListenerMayDropTheLoaderItHears) {
    auto loader = std::make_shared<rt::PictureLoader>();
    int heard = 0;
    loader->addEventListener(rt::ev::progress, "drop", [&](rt::Event&) {
        ++heard;
        // The loader loses its owner during its own dispatch. It has to survive until the handler
        // returns, and the remaining four chunks must not be reported.
        loader.reset();
    });
    loader->load("Thumb/1.png");
    for (int i = 0; i < 10; ++i) runtime->frame();
    EXPECT_EQ(heard, 1);
}

TEST_F(LoadersTest, ASecondLoadReplacesTheFirst) {
    auto loader = std::make_shared<rt::TextLoader>();
    Record rec;
    rec.listen(*loader);
    loader->load("Missing.xml");
    // Called before a frame has run, so the first request is dropped and its ioError must not
    // appear.
    loader->load("Product.xml");
    for (int i = 0; i < 3; ++i) runtime->frame();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"complete"}));
}

TEST_F(LoadersTest, PolicyFileRequestIsOnlyATraceLine) {
    rt::requestPolicyFile("crossdomain.xml");
    // No frame runs here: the trace line has to be written by the call itself.
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("crossdomain.xml"), std::string::npos);
}

}  // namespace
