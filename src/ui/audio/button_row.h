#pragma once

#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QPushButton>

#include <functional>

/// A few buttons side by side. Each click runs `first` before the button's own handler.
class ButtonRow : public QWidget {
public:
    ButtonRow(const char* name, std::function<void()> first) : first_(std::move(first))
    {
        setObjectName(name);
        setLayout(new QHBoxLayout);
        layout()->setContentsMargins({});
    }

    template <typename Owner, typename Handler>
    QPushButton* add(const char* name, const QString& caption, Owner* owner, Handler handler)
    {
        auto* button = Named<QPushButton>(name, caption);
        layout()->addWidget(button);
        // Made first, this connection runs ahead of the handler.
        connect(button, &QPushButton::clicked, this, first_);
        connect(button, &QPushButton::clicked, owner, handler);
        return button;
    }

private:
    std::function<void()> first_;
};
