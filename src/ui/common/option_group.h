#pragma once

#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

/// A frame of option buttons, one for each of some values of an enumeration.
template <typename Value>
class OptionGroup : public QGroupBox {
public:
    struct Option {
        const char* name;
        const char* caption;
        Value value;
    };

    OptionGroup(const QString& title, std::initializer_list<Option> options, Value chosen)
        : QGroupBox(title),
          buttons_(new QButtonGroup(this))
    {
        auto* column = new QVBoxLayout(this);
        for (const Option& option : options) {
            auto* button = Named<QRadioButton>(option.name, option.caption);
            button->setChecked(option.value == chosen);
            buttons_->addButton(button, static_cast<int>(option.value));
            column->addWidget(button);
        }
    }

    [[nodiscard]] Value value() const { return static_cast<Value>(buttons_->checkedId()); }

private:
    QButtonGroup* buttons_;
};
