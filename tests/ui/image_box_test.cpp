// SPDX-License-Identifier: MIT
// Image boxes in a group box, built from a window description by uic as the
// main window builds them, painted offscreen.
#include "ui/strips/image_box.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QScreen>
#include <QSet>
#include <QTest>

#include "ui/strips/graphic_errors.h"
#include "ui/strips/jpeg_image.h"
#include "ui_strip_group.h"

namespace {

using tessaline::ImageBox;
using tessaline::TJPEGImage;

// A face colour far from every strip pixel.
const QColor kFace(212, 208, 200);

// The form's group box with its three image boxes, on a window whose face colour is set here so
// that the pixel tests can tell it from the strips.
class StripGroup : public QWidget {
public:
    StripGroup() {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, kFace);
        setPalette(palette);
        ui.setupUi(this);
    }
    // Red, green, blue: the order that the names in the first test are matched against by index.
    std::array<ImageBox*, 3> boxes() const { return {ui.imgRed, ui.imgGreen, ui.imgBlue}; }
    Ui::StripGroup ui;
};

// The box must have a picture. The cast to a reference throws std::bad_cast for a picture of
// another kind, so a test fails there and does not read the wrong object.
TJPEGImage& jpegOf(const ImageBox* box) {
    return dynamic_cast<TJPEGImage&>(*box->picture());
}

// ASSERT needs a void function, and its failure leaves only this helper, not the test that called
// it.
void showAndWait(QWidget& widget) {
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
}

TEST(ImageBoxTest, BoxesLoadTheirRecordsWithoutDecoding) {
    // The count is shared by the whole class and goes on from test to test, so only the difference
    // from this value means anything.
    const long long before = TJPEGImage::decodeCount();
    StripGroup group;
    const std::array<const char*, 3> names = {"imgRed", "imgGreen", "imgBlue"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const ImageBox* box = group.boxes()[i];
        EXPECT_EQ(box->pictureResource(), QString(":/strips/") + names[i]);
        // The box is one column wider and one row shorter than its picture, 305 by 9 against 304
        // by 10. The picture's last row is therefore cut off and the box's last column stays
        // empty.
        EXPECT_EQ(box->size(), QSize(305, 9));
        EXPECT_EQ(jpegOf(box).width(), 304);
        EXPECT_EQ(jpegOf(box).height(), 10);
        // The size is known although no decoding has been tried, so asking for it must not start
        // one.
        EXPECT_FALSE(jpegOf(box).decodeTried());
    }
    EXPECT_EQ(TJPEGImage::decodeCount(), before);
}

TEST(ImageBoxTest, ShowsPictureRows0To8AndTheFaceInItsLastColumnAndBelow) {
    // What the group box paints where no box is: the same window with its boxes hidden.
    StripGroup bare;
    for (ImageBox* box : bare.boxes()) box->hide();
    showAndWait(bare);
    const QImage face = bare.grab().toImage();

    StripGroup group;
    showAndWait(group);
    const QImage screen = group.grab().toImage();
    for (const ImageBox* box : group.boxes()) {
        SCOPED_TRACE(box->objectName().toStdString());
        // The grab is of the whole window, so the box's corner is mapped from its own coordinates
        // to the window's.
        const QPoint origin = box->mapTo(&group, QPoint(0, 0));
        const QImage& picture = jpegOf(box).bitmap(box->depth());
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 304; ++x) {
                ASSERT_EQ(screen.pixel(origin + QPoint(x, y)), picture.pixel(x, y))
                    << x << "," << y;
            }
            const QPoint last = origin + QPoint(304, y);
            // Makes sure the next check can fail: if the picture's edge had the face's colour, a
            // picture stretched over column 304 would go unseen.
            ASSERT_NE(face.pixel(last), picture.pixel(303, y));
            ASSERT_EQ(screen.pixel(last), face.pixel(last)) << "last column, row " << y;
        }
        // Row 9 exists in the picture but lies just below the box, so the face must show there
        // across the full 305 columns.
        for (int x = 0; x < 305; ++x) {
            const QPoint below = origin + QPoint(x, 9);
            ASSERT_EQ(screen.pixel(below), face.pixel(below)) << "row below, column " << x;
        }
    }
}

// Right to left (-reverse) a bar has its 0 on the right: the strip under it
// is mirrored to match, its first column clear.
TEST(ImageBoxTest, RightToLeftShowsThePictureMirrored) {
    // The bare window gets the same direction as the one under test, so that its pixels can be
    // compared place by place.
    StripGroup bare;
    bare.setLayoutDirection(Qt::RightToLeft);
    for (ImageBox* box : bare.boxes()) box->hide();
    showAndWait(bare);
    const QImage face = bare.grab().toImage();

    StripGroup group;
    group.setLayoutDirection(Qt::RightToLeft);
    showAndWait(group);
    const QImage screen = group.grab().toImage();
    for (const ImageBox* box : group.boxes()) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QPoint origin = box->mapTo(&group, QPoint(0, 0));
        const QImage& picture = jpegOf(box).bitmap(box->depth());
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 304; ++x) {
                // Picture column 0 lands on box column 304 and column 303 on column 1, which
                // leaves box column 0 for the face.
                ASSERT_EQ(screen.pixel(origin + QPoint(304 - x, y)), picture.pixel(x, y))
                    << x << "," << y;
            }
            ASSERT_EQ(screen.pixel(origin + QPoint(0, y)), face.pixel(origin + QPoint(0, y)))
                << "first column, row " << y;
        }
    }
}

TEST(ImageBoxTest, DecodesOnFirstPaintAndNeverAgain) {
    StripGroup group;
    // Taken after the boxes are built and before they are shown, so the three decodes counted
    // below belong to the first paint, one for each box.
    const long long before = TJPEGImage::decodeCount();
    showAndWait(group);
    for (const ImageBox* box : group.boxes()) EXPECT_TRUE(jpegOf(box).decodeTried());
    EXPECT_EQ(TJPEGImage::decodeCount(), before + 3);

    const QImage first = group.grab().toImage();
    // Three ways to cause another paint: a direct repaint, hiding and showing the window, and
    // update(), which only queues a paint until processEvents() runs. None may add to the count or
    // change a pixel.
    for (int i = 0; i < 5; ++i) group.ui.grpRGBPicker->repaint();
    group.hide();
    showAndWait(group);
    for (ImageBox* box : group.boxes()) box->update();
    QCoreApplication::processEvents();
    EXPECT_EQ(group.grab().toImage(), first);
    EXPECT_EQ(TJPEGImage::decodeCount(), before + 3);
}

TEST(ImageBoxTest, TakesNoInput) {
    StripGroup group;
    for (const ImageBox* box : group.boxes()) {
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
        // Mouse events over the box go to the group box.
        const QPoint inside = box->geometry().center();
        // childAt() tells which child the mouse would hit and takes the parent's coordinates, the
        // ones geometry() is in. Null means that the point belongs to the group box itself.
        EXPECT_EQ(group.ui.grpRGBPicker->childAt(inside), nullptr);
    }
}

TEST(ImageBoxTest, DecodesForTheDepthOfItsScreen) {
    StripGroup group;
    showAndWait(group);
    for (const ImageBox* box : group.boxes()) {
        EXPECT_EQ(box->depth(), box->screen()->depth());
        // A depth of 8 bits or less gets a picture with a colour table, a deeper screen one with
        // 24 bits per pixel.
        EXPECT_EQ(jpegOf(box).bitmap(box->depth()).format(),
                  box->depth() <= 8 ? QImage::Format_Indexed8 : QImage::Format_RGB888);
    }
}

// What a palette display shows: each box's picture decoded for 8 bits before
// its first paint, which then draws that decoded picture.
TEST(ImageBoxTest, PaletteDisplayShowsAtMost236ColorsPerStrip) {
    StripGroup group;
    // Has to come before the window is shown: the first decode settles the format, and painting
    // would otherwise decode for the real screen's depth.
    for (ImageBox* box : group.boxes()) jpegOf(box).bitmap(TJPEGImage::kPaletteDepth);
    showAndWait(group);
    const QImage screen = group.grab().toImage();
    for (const ImageBox* box : group.boxes()) {
        // Asked for at the screen's depth and still indexed, which shows that the earlier decode
        // was kept and not done again.
        EXPECT_EQ(jpegOf(box).bitmap(box->depth()).format(), QImage::Format_Indexed8);
        const QPoint origin = box->mapTo(&group, QPoint(0, 0));
        QSet<QRgb> colors;
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 304; ++x) colors.insert(screen.pixel(origin + QPoint(x, y)));
        }
        // Counted on the screen's pixels, so colours added by the painting itself, such as by
        // smoothing, would count as well.
        EXPECT_LE(colors.size(), 236) << box->objectName().toStdString();
    }
}

TEST(ImageBoxTest, MissingRecordIsAnError) {
    ImageBox box;
    EXPECT_THROW(box.setPictureResource(":/strips/imgPurple"), tessaline::EInvalidGraphic);
    // A failed load leaves the box as it was made, with neither a resource name nor a picture, so
    // the name never refers to something that was not loaded.
    EXPECT_EQ(box.pictureResource(), QString());
    EXPECT_EQ(box.picture(), nullptr);
}

}  // namespace
