#include "ui/grid/single_line.h"

#include <QLineEdit>
#include <QValidator>

#include <limits>

namespace {

class LineEndRemover : public QValidator {
public:
    LineEndRemover(Tabs tabs, QObject* parent) : QValidator(parent), tabs_(tabs) {}

    State validate(QString& text, int& caret) const override
    {
        caret -= static_cast<int>(QStringView(text).left(caret).count(u"\r\n"));
        text.replace("\r\n", " ").replace(u'\r', u' ').replace(u'\n', u' ');
        if (tabs_ == Tabs::AsBlanks)
            text.replace(u'\t', u' ');
        return Acceptable;
    }

private:
    Tabs tabs_;
};

} // namespace

void HoldOneLine(QLineEdit& box, Tabs tabs)
{
    box.setMaxLength(std::numeric_limits<int>::max());
    box.setValidator(new LineEndRemover(tabs, &box));
}
