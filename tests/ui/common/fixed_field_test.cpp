#include "ui/common/fixed_field.h"

#include "support/printers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

/// Presses the keys in a text whose caret is written as "|", and gives the result in the same way.
QString AfterKeys(const QString& pattern, QString text, const QString& keys)
{
    FixedField field(pattern);
    const auto caret = static_cast<int>(text.indexOf(u'|'));
    field.setText(text.remove(caret, 1));
    field.setCursorPosition(caret);
    QTest::keyClicks(&field, keys);
    return field.text().insert(field.cursorPosition(), u'|');
}

TEST(FixedField, DigitsOverwriteAndBackspaceZeroes)
{
    const struct {
        QString pattern, before, keys, after;
    } cases[] = {
        {TimePattern, "0|:00:00.00", "1", "0:1|0:00.00"},
        {TimePattern, "|0:00:00.00", "123", "1:23:|00.00"},
        {TimePattern, "0:00:12|.00", "567", "0:00:12.56|"},
        {TimePattern, "0:00:12.|34", "\b", "0:00:1|0.34"},
        {TimePattern, "|1:00:00.00", "\bx:+ ", "|1:00:00.00"},
        {TimePattern, "|0:0:5.5", "1", "1:|00:05.50"},
        {"L:####", "|L:0030", "5", "L:5|030"},
        {"L:####", "L:|1030", "\b", "L:|1030"},
        {"L:####", "L:|30", "1", "L:1|030"},
        {"###.####%", "100.000|0%", "55", "100.0005|%"},
        // A sign, or more digits of hours, stay part of the form wherever the caret is.
        {TimePattern, "-0:00:0|2.00", "3", "-0:00:03.|00"},
        {TimePattern, "|-0:00:02.00", "1", "-1:|00:02.00"},
        {TimePattern, "-|0:00:02.00", "\b", "-|0:00:02.00"},
        {TimePattern, "-0:00:02.|00", "\b", "-0:00:0|0.00"},
        {TimePattern, "11:06:4|0.00", "5", "11:06:45.|00"},
        {TimePattern, "|11:06:40.00", "2", "2|1:06:40.00"},
        {TimePattern, "-11:06:40.0|0", "7\b", "-11:06:40.0|0"},
        {TimePattern, "123:45:0|6.78", "7", "123:45:07.|78"},
        {"L:####", "L:1234|5", "6", "L:1234|5"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(AfterKeys(test.pattern, test.before, test.keys), test.after);
}

TEST(FixedField, NothingBreaksTheForm)
{
    FixedField field(TimePattern);
    field.setText("1:02:03.04");
    QGuiApplication::clipboard()->setText("a\nb,7");
    for (const auto key :
         {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Delete, QKeySequence::Undo}) {
        field.selectAll();
        QTest::keySequence(&field, key);
    }
    QInputMethodEvent composed;
    composed.setCommitString("é9", -3, 3);
    QCoreApplication::sendEvent(&field, &composed);
    EXPECT_EQ(field.text(), "9:02:03.04");

    QGuiApplication::clipboard()->setText(" 2:3:04.5\n");
    QTest::keySequence(&field, QKeySequence::Paste);
    EXPECT_EQ(field.text(), "2:03:04.50");
}

TEST(FixedField, APastedTextLeadsWithNoMoreThanTheBoxAllows)
{
    const struct {
        QString widest, pasted, after;
    } cases[] = {
        {"", "12:00:00.00", "2:03:04.50"},
        {"", "012:3:4.5", "2:03:04.50"},
        {"", "-0:00:05.00", "2:03:04.50"},
        {"999:59:59.99", "12:00:00.00", "12:00:00.00"},
        {"999:59:59.99", "0123:4:5.6", "123:04:05.60"},
        {"999:59:59.99", "1234:00:00.00", "2:03:04.50"},
        {"999:59:59.99", "-1:00:00.00", "2:03:04.50"},
        {"-999:59:59.99", " -11:06:40.5", "-11:06:40.50"},
    };
    for (const auto& test : cases) {
        FixedField field(TimePattern);
        field.allowWidest(test.widest);
        field.setText("2:03:04.50");
        QGuiApplication::clipboard()->setText(test.pasted);
        QTest::keySequence(&field, QKeySequence::Paste);
        EXPECT_EQ(field.text(), test.after) << test.pasted.toStdString();
    }
}

} // namespace
