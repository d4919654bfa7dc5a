#pragma once

#include <QButtonGroup>
#include <QWidget>

/// The frames "Alignment" and "Type", which together choose one of the nine alignments.
class AlignmentFields : public QWidget {
public:
    explicit AlignmentFields(int alignment);

    [[nodiscard]] int alignment() const { return horizontal_.checkedId() + vertical_.checkedId(); }

private:
    // Each option's id is its share of the alignment's value.
    QButtonGroup horizontal_;
    QButtonGroup vertical_;
};
