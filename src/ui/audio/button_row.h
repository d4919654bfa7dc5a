#pragma once

#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QPushButton>

/// A few buttons side by side.
class ButtonRow : public QWidget {
public:
    explicit ButtonRow(const char* name)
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
        connect(button, &QPushButton::clicked, owner, handler);
        return button;
    }
};
