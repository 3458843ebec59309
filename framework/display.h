// Displays: things to draw on.
//
// The guards that a display hands out (locks, selections, saved states) share its device context
// and never refer back to the display, so each of them may outlive it.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "framework/gdi_objects.h"

class zWindow;

using zDeviceContext = std::shared_ptr<std::remove_pointer_t<HDC>>;

/// Keeps a display's device context open, and stands for it in GDI calls.
class zDisplayLock {
public:
    explicit zDisplayLock(zDeviceContext context) : pContext(std::move(context)) {}
    operator HDC() const { return pContext.get(); }

private:
    zDeviceContext pContext;
};

/// Keeps a GDI object selected, then puts the previous one back. It owns the object, unless Object
/// is a reference.
template <class Object>
class [[nodiscard]] zSelection {
public:
    zSelection(zDisplayLock displayLock, Object&& selected)
        : lock(std::move(displayLock)),
          object(std::forward<Object>(selected)),
          hPrevious(SelectObject(lock, object.handle())) {}
    ~zSelection() { SelectObject(lock, hPrevious); }
    zSelection(const zSelection&) = delete;
    zSelection& operator=(const zSelection&) = delete;

private:
    zDisplayLock lock;
    Object object;
    HGDIOBJ hPrevious;
};

/// Puts a display's colours, modes, mapping, clipping and palette back as they were.
class [[nodiscard]] zSavedState {
public:
    explicit zSavedState(zDisplayLock displayLock) : lock(std::move(displayLock)) { SaveDC(lock); }
    ~zSavedState() { RestoreDC(lock, -1); }
    zSavedState(const zSavedState&) = delete;
    zSavedState& operator=(const zSavedState&) = delete;

private:
    zDisplayLock lock;
};

/// Every operation locks the display for itself. What is set on a window's display lasts only
/// while some lock is held, so hold one around anything that takes several steps.
class zDisplay {
public:
    virtual ~zDisplay() = default;
    zDisplay(const zDisplay&) = delete;
    zDisplay& operator=(const zDisplay&) = delete;

    /// The first lock opens the device context and the end of the last one closes it.
    [[nodiscard]] zDisplayLock lock();
    long lockCount() const { return pLocked.use_count(); }

    /// What there is to draw on, in device units; null where that has no meaning.
    virtual zRect visibleArea() const { return {}; }
    /// Has the window behind the display, if any, paint the device rectangle; all of it when null.
    virtual void invalidate(const zRect& /*area*/ = {}) {}

    template <class Object>
    zSelection<Object> select(Object&& object) {
        return {lock(), std::forward<Object>(object)};
    }
    zSavedState saveState() { return zSavedState(lock()); }

    void setTextColour(zColour colour) { SetTextColor(lock(), colour.value()); }
    void setBackgroundColour(zColour colour) { SetBkColor(lock(), colour.value()); }

    /// Lines leave out their last point.
    void line(zPoint from, zPoint to);
    void polyline(std::span<const zPoint> points);
    void polygon(std::span<const zPoint> points);
    void rectangle(const zRect& rect);
    void fill(const zRect& rect, const zBrush& brush);
    void copyFrom(zDisplay& source, const zRect& target, zPoint from = {},
                  DWORD operation = SRCCOPY);

    zSize textExtent(std::string_view text, const zFont& font);
    int textAscent(const zFont& font);

    /// One of GetDeviceCaps' figures.
    int capability(int index) { return GetDeviceCaps(lock(), index); }
    /// A new bitmap with this display's colour format.
    zBitmap makeBitmap(zSize size);

protected:
    zDisplay() = default;

    virtual zDeviceContext open() = 0;
    /// Where text is measured, for a display that cannot do that itself.
    virtual zDisplay& measuringDisplay() { return *this; }

    /// A context of its own for a lock, on a device context that stays open.
    static zDeviceContext borrow(const zDeviceContext& context);

private:
    zDeviceContext::weak_type pLocked;
};

/// The client area of a window. Once the window has gone, nothing is drawn.
class zWindowDisplay : public zDisplay {
public:
    explicit zWindowDisplay(zWindow& window) : pWindow(&window) {}

    zRect visibleArea() const override;
    void invalidate(const zRect& area = {}) override;

private:
    zDeviceContext open() override;

    zWindow* pWindow;
};

class zScreenDisplay : public zDisplay {
public:
    zScreenDisplay() = default;

    zRect visibleArea() const override;

private:
    zDeviceContext open() override;
};

/// Draws into a bitmap, which it borrows.
class zMemoryDisplay : public zDisplay {
public:
    /// Compatible with the screen.
    explicit zMemoryDisplay(const zBitmap& bitmap) : zMemoryDisplay(nullptr, bitmap) {}
    zMemoryDisplay(zDisplay& compatible, const zBitmap& bitmap)
        : zMemoryDisplay(compatible.lock(), bitmap) {}
    ~zMemoryDisplay() override;

    zRect visibleArea() const override { return zRect::at({}, size); }

private:
    zMemoryDisplay(HDC compatible, const zBitmap& bitmap);
    zDeviceContext open() override { return borrow(pContext); }

    zDeviceContext pContext;
    HGDIOBJ hOriginalBitmap;
    zSize size;
};
