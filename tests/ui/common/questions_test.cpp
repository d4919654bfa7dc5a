#include "ui/common/questions.h"

#include "support/dialog_driver.h"

#include <QAbstractButton>
#include <QTest>

#include <algorithm>

namespace {

/// What Esc and closing the box answer, for each question: the answer that keeps the work, or nothing
/// where either answer can lose some.
struct Expected {
    const Question* question;
    std::optional<Answer> onEscape;
};

const Expected Table[] = {
    {&Questions::SaveChanges, Answer::Cancel},
    {&Questions::SaveChangesBeforeLoadingConverted, Answer::Cancel},
    {&Questions::WriteOverOtherProgram, Answer::No},
    {&Questions::OverwriteFile, Answer::No},
    {&Questions::OverwriteFileNamedByProgram, Answer::No},
    {&Questions::SaveEditModeChanges, std::nullopt},
    {&Questions::WriteRecording, std::nullopt},
    {&Questions::UseDefaultTimings, Answer::No},
    {&Questions::SortByStartTime, Answer::No},
    {&Questions::DeleteUserDictionary, Answer::No},
    {&Questions::EnableSoundSynch, Answer::No},
};

void PressEsc(QMessageBox& box)
{
    QWidget* focus = box.focusWidget();
    QTest::keyClick(focus ? focus : &box, Qt::Key_Escape);
}

void CloseBox(QMessageBox& box)
{
    box.close();
}

} // namespace

TEST(Questions, TableHoldsEveryQuestion)
{
    for (const Question* question : Questions::All)
        EXPECT_TRUE(std::ranges::any_of(Table, [&](const Expected& row) { return row.question == question; }))
            << question->text.data();
    EXPECT_EQ(std::size(Table), Questions::All.size());
}

TEST(Questions, EscAndClosingTheBoxGiveOnlyTheAnswerThatKeepsWork)
{
    for (const auto& [question, onEscape] : Table)
        for (const auto gesture : {&PressEsc, &CloseBox}) {
            SCOPED_TRACE(question->text.data() + std::string(gesture == &PressEsc ? ", Esc" : ", closed"));
            bool stayedOpen = false;
            DialogDriver driver;
            driver.expectDialog([&](QDialog& dialog) {
                auto& box = dynamic_cast<QMessageBox&>(dialog);
                EXPECT_EQ(box.button(QMessageBox::Cancel) != nullptr, onEscape == Answer::Cancel);
                gesture(box);
                stayedOpen = box.isVisible();
                if (stayedOpen)
                    box.button(QMessageBox::Yes)->click();
            });
            const Answer answer = Ask(nullptr, *question);
            EXPECT_EQ(stayedOpen, !onEscape);
            EXPECT_EQ(answer, onEscape.value_or(Answer::Yes));
        }
}
