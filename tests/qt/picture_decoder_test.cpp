// Pictures decoded by Qt for a picture box: only the part the box can show is
// kept, pixel for pixel what a decode of the whole file shows there, and the
// view paints the model's pixels where they are.
#include "qt/picture_decoder.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <QImage>
#include <fstream>
#include <string>
#include <vector>

#include "qt/appearance.h"
#include "tools/pattern_picture.h"

using platform::PictureArea;

namespace {

constexpr PictureArea kCardBox{194, 269};  // picKarte, 2910 x 4035 twips

std::string_view viewOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// What a plain decode of the whole file shows in the area: its top left part,
// as ARGB pixels row by row.
std::vector<uint32_t> shownByAWholeDecode(const QByteArray& bytes, PictureArea area) {
    const QImage whole = QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32);
    const QImage part = whole.copy(0, 0, std::min(whole.width(), area.width),
                                   std::min(whole.height(), area.height));
    std::vector<uint32_t> pixels;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) pixels.push_back(part.pixel(x, y));
    return pixels;
}

// The process's peak resident memory in kB; set back to what it holds now
// first when asked.
long peakResidentKb(bool restart) {
    if (restart) {
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

}  // namespace

TEST(QtPictureDecoder, KeepsThePartTheBoxShowsAsADecodeOfTheWholeFileShowsIt) {
    struct Case {
        const char* what;
        QByteArray bytes;
        int width, height;  // of the picture kept
    };
    const Case cases[] = {
        {"a JPEG larger than the box", demo::patternPictureFile(700, 900, "JPEG"), 194, 269},
        {"a JPEG wider than the box", demo::patternPictureFile(500, 100, "JPEG"), 194, 100},
        {"a JPEG smaller than the box", demo::patternPictureFile(150, 200, "JPEG"), 150, 200},
        {"a grey JPEG", demo::patternPictureFile(300, 300, "JPEG", QImage::Format_Grayscale8), 194,
         269},
        {"a PNG with alpha", demo::patternPictureFile(300, 400, "PNG", QImage::Format_ARGB32), 194,
         269},
    };
    qtfront::QtPictureDecoder decoder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::PicturePtr picture = decoder.decode(viewOf(c.bytes), kCardBox);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width, c.width);
        EXPECT_EQ(picture->height, c.height);
        EXPECT_EQ(picture->argb, shownByAWholeDecode(c.bytes, kCardBox));
    }
    EXPECT_EQ(decoder.decode("no picture", kCardBox), nullptr);
    EXPECT_EQ(decoder.decode(viewOf(cases[0].bytes.left(100)), kCardBox), nullptr);
}

// The view's image reads the model's pixels and keeps the picture alive.
TEST(QtPictureDecoder, TheViewPaintsTheModelsPixelsWithoutACopy) {
    qtfront::QtPictureDecoder decoder;
    platform::PicturePtr picture =
        decoder.decode(viewOf(demo::patternPictureFile(300, 300, "JPEG")), kCardBox);
    ASSERT_NE(picture, nullptr);
    const auto* pixels = reinterpret_cast<const uchar*>(picture->argb.data());
    const QImage image = qtfront::toQImage(picture);
    picture.reset();
    EXPECT_EQ(image.constBits(), pixels);
    EXPECT_EQ(image.size(), QSize(194, 269));
    EXPECT_EQ(qtfront::toQImage(nullptr).isNull(), true);
}

// A photograph of 5000 x 5000 pixels (100 MB as ARGB) costs about the part
// that shows: no copy of the whole picture is ever made.
TEST(QtPictureDecoder, ALargeJpegCostsNoMemoryBeyondThePartThatShows) {
    const QByteArray bytes = demo::patternPictureFile(5000, 5000, "JPEG");
    qtfront::QtPictureDecoder decoder;
    const long before = peakResidentKb(true);
    if (before == 0) GTEST_SKIP() << "the system does not tell the peak memory";
    const platform::PicturePtr picture = decoder.decode(viewOf(bytes), kCardBox);
    const long spentKb = peakResidentKb(false) - before;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->argb.size(), 194u * 269u);
    EXPECT_LT(spentKb, 20 * 1024) << "a whole decode takes 100 MB";
}
