#pragma once

#include <QObject>

#include <memory>

class frmShift;
struct Workspace;

/// The tools of the Timing menu that re-time or re-order many rows.
class TimingCommands : public QObject {
public:
    explicit TimingCommands(Workspace& workspace);
    ~TimingCommands() override;

private:
    void mnuShift_Click();
    void mnuTimer_Click();
    void mnuDefTimes_Click();
    void mnuChronoSort_Click();
    void mnuRemoveOverlaps_Click();
    void mnuMakeEventsContinuous_Click();

    Workspace& workspace_;
    std::unique_ptr<frmShift> frmShift_; ///< Kept after OK, so that it offers the same shift again.
};
