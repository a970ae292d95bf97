#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

#include <memory>

namespace pf::display {

// Shows a picture, which several bitmaps may share. Takes no pointer events itself.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> bitmapData = nullptr, bool smoothing = false);

    const std::shared_ptr<BitmapData>& bitmapData() const { return m_bitmapData; }
    void setBitmapData(std::shared_ptr<BitmapData> bitmapData);
    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool value);

    Rectangle localBounds() const override;

protected:
    HitResult hitTestLocal(Point local) override;

private:
    std::shared_ptr<BitmapData> m_bitmapData;
    bool m_smoothing = false;
};

} // namespace pf::display
