#include "support/dialog_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

namespace {

/// Room for the icon and the three buttons beside a window's title.
constexpr int TitleBarButtons = 80;

std::string Describe(QDialog& dialog)
{
    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    return (dialog.windowTitle() + (box ? ": " + box->text() : QString())).toStdString();
}

} // namespace

bool ShowsWhole(const QLineEdit& box)
{
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.rect = box.rect();
    frame.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
    const QRect contents = box.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, &box)
                               .marginsRemoved(box.textMargins());
    // The box keeps two pixels on either side of its text, and one for the caret.
    constexpr int besideText = 5;
    return box.fontMetrics().horizontalAdvance(box.text()) + besideText <= contents.width();
}

void Click(const QObject& window, const char* name)
{
    auto& button = Find<QAbstractButton>(window, name);
    EXPECT_TRUE(button.isEnabled()) << name << " is disabled";
    button.click();
}

DialogDriver::DialogDriver()
{
    qApp->installEventFilter(this);
}

DialogDriver::~DialogDriver()
{
    EXPECT_EQ(steps_.size(), 0U) << "Expected dialogs did not come";
}

void DialogDriver::expectDialog(std::function<void(QDialog&)> step)
{
    steps_.push_back(std::move(step));
}

void DialogDriver::expectMessage(const QString& text, QMessageBox::StandardButton answer)
{
    expectDialog([text, answer](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_TRUE(box && box->button(answer))
            << "Expected " << text.toStdString() << ", got " << Describe(dialog);
        EXPECT_THAT(box->text().toStdString(), testing::HasSubstr(text.toStdString()));
        EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(box->windowTitle()) + TitleBarButtons)
            << "The title of " << Describe(dialog) << " is cut off";
        box->button(answer)->click();
    });
}

void DialogDriver::expectFileDialog(const QString& path)
{
    expectDialog([path](QDialog& dialog) {
        ASSERT_TRUE(qobject_cast<QFileDialog*>(&dialog))
            << "Expected a file dialog, got " << Describe(dialog);
        if (path.isEmpty())
            return dialog.reject();
        Find<QLineEdit>(dialog, "fileNameEdit").setText(path);
        dialog.accept();
    });
}

bool DialogDriver::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !event->spontaneous())
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal())
            QTimer::singleShot(0, dialog, [this, dialog] { handle(*dialog); });
    return false;
}

void DialogDriver::handle(QDialog& dialog)
{
    if (steps_.empty()) {
        if (!cancelUnexpected_)
            ADD_FAILURE() << "Unexpected dialog " << Describe(dialog);
        return dialog.done(QDialog::Rejected);
    }
    const auto step = std::move(steps_.front());
    steps_.pop_front();
    const QPointer<QDialog> alive = &dialog;
    step(dialog);
    if (alive && dialog.isVisible()) {
        ADD_FAILURE() << "Left open: " << Describe(dialog);
        dialog.done(QDialog::Rejected);
    }
}
