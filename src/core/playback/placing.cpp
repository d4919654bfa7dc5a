#include "core/playback/placing.h"

#include "core/playback/run_state.h"

void Placing::open()
{
    open_ = true;
    drag_.reset();
    run_.AdjustItem = run_.stage.latest();
    run_.mouse = {run_.settings.PlayResX / 2, run_.settings.PlayResY / 2};
}

void Placing::close()
{
    open_ = false;
}

void Placing::escape()
{
    drag_.reset();
    adjustment_.end();
}

void Placing::keyDown(int key, bool ctrl)
{
    if (open_ && !drag_)
        adjustment_.keyDown(key, ctrl);
}

void Placing::mouseDown(QPoint pointer)
{
    if (drag_ || (run_.output.drawsPointer && (!open_ || busy())))
        return;
    if (adjustment_.AdjustActive()) {
        if (!run_.stage.latest(pointer))
            return;
        adjustment_.end();
    }
    drag_ = Drag::at(pointer, run_);
    mouseMove(pointer);
}

void Placing::mouseMove(QPoint pointer)
{
    if (drag_)
        drag_->moveTo(pointer);
    if (!run_.output.drawsPointer)
        run_.mouse = pointer;
    else if (!adjustment_.AdjustActive())
        run_.mouse = drag_ ? drag_->box().topLeft() : pointer;
}

void Placing::mouseUp()
{
    if (const std::optional<Drag> drag = std::exchange(drag_, std::nullopt))
        drag->drop();
}

QString Placing::HelpText() const
{
    return drag_ ? "Drag to required position. ESC before releasing button cancels drag."
                 : adjustment_.HelpText();
}
