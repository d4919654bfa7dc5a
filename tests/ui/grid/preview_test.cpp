#include "ui/grid/preview_panel.h"

#include "core/textlayout/layout.h"
#include "support/editor.h"

#include <QBitmap>
#include <QLineEdit>

namespace {

class PreviewTest : public EditorTest {
protected:
    /// Where the preview shows anything but its background.
    QRect drawn() const
    {
        const QPixmap picture = control<QWidget>("pnlPreview").grab();
        return QRegion(picture.createMaskFromColor(ToQColor(settings.SubBackground))).boundingRect();
    }
};

TEST(PreviewLeft, FollowsAlignmentAndMargins)
{
    for (const auto& [alignment, left] : {std::pair{1, 29}, {6, 214}, {11, 398}, {8, 29}}) {
        const SubtitleLayout layout{.Style = {.Alignment = alignment, .MarginL = 30, .MarginR = 30},
                                    .Width = 200};
        EXPECT_EQ(PreviewLeft(layout, 640), left);
    }
}

TEST_F(PreviewTest, ShowsWhatIsTypedBeforeItIsCommitted)
{
    // A narrow window shows the middle of the frame, and so the line well within it.
    EventRow row = Dialogue(1, 2, "");
    row.MgnL = 100;
    open({row});
    EXPECT_TRUE(drawn().isEmpty());
    control<QLineEdit>("txtText").setText("{\\a1}Left");
    const QRect atStyleMargin = drawn();
    EXPECT_FALSE(atStyleMargin.isEmpty());

    Click(control<QWidget>("spnMarginL"), "btnUp");
    EXPECT_EQ(drawn(), atStyleMargin.translated(10, 0));
    EXPECT_EQ(Focused(), "mskLeft");
    EXPECT_EQ(script.row(0), row);
}

TEST_F(PreviewTest, ScalesAPictureToItsHeight)
{
    QImage picture(30, 10, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(folder.filePath("sign.bmp")));
    EventRow sign = Event(EventType::Picture, 1, 2, folder.filePath("sign.bmp"));
    sign.MgnL = 20;
    settings.ShowPicPreviews = true;
    open({sign, Event(EventType::Picture, 1, 2, "missing.bmp")});
    EXPECT_EQ(drawn(), QRect(20, 1, 3 * settings.PreviewHeight, settings.PreviewHeight - 1));
    choose("mnuNext");
    EXPECT_TRUE(drawn().isEmpty());
}

} // namespace
