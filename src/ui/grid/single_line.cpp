#include "ui/grid/single_line.h"

#include <QLineEdit>
#include <QValidator>

#include <limits>

namespace {

class LineEndRemover : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& caret) const override
    {
        caret -= static_cast<int>(QStringView(text).left(caret).count(u"\r\n"));
        text.replace("\r\n", " ").replace(u'\r', u' ').replace(u'\n', u' ');
        return Acceptable;
    }
};

} // namespace

void HoldOneLine(QLineEdit& box)
{
    box.setMaxLength(std::numeric_limits<int>::max());
    box.setValidator(new LineEndRemover(&box));
}
