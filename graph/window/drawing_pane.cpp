/*
 * Draws the content into a bitmap and copies that to the window, and records it as a metafile for
 * the printer and the clipboard. Window events only note areas and post tasks; the tasks do a
 * layout that is due and then draw. Drawing may yield and be begun again, so unfinished work is
 * kept in rcLayout, rcDirty and rcDrawing, where a restarted task finds it.
 */
#include "graph/window/drawing_pane.h"

#include "framework/app.h"
#include "framework/clipboard.h"
#include "graph/window/page_layout.h"

namespace {

/// The smallest rectangle that holds both, where a null one stands for none.
zRect joined(const zRect& a, const zRect& b) {
    if (a.isNull()) return b;
    return b.isNull() ? a : a.united(b);
}

}  // namespace

// With the client area already in rcLayout, the first task to draw lays the content out
// beforehand.
DrawingPane::DrawingPane(zWindow& parent, const zSizer& sizer, DWORD style)
    : zPane(&parent, sizer, style), rcLayout(clientRect()) {}

DrawingPane::~DrawingPane() {
    // The tasks point to this pane, so none may outlive it.
    Task::abandon(printBody());
    Task::abandon(copyBody());
    cancelRepaint();
}

// Repainting

void DrawingPane::onPaint(const zRect& area) {
    rcDirty = joined(rcDirty, area);
    Task::post(repaintBody());
}

void DrawingPane::onSize(const zSizeEvent& event) {
    rcLayout = zRect::at({}, event.size);
    zPane::onSize(event);
    invalidate();
    scheduleRepaint();
}

void DrawingPane::scheduleRepaint() {
    // One that is still waiting keeps its place, or a running analyser could put it off for ever.
    for (const TaskBody& task : {printBody(), copyBody()}) {
        if (Task::isCurrent(task)) Task::repost(task);
    }
    Task::repost(repaintBody());
}

void DrawingPane::repaintTask() {
    // The first pass leaves rcDirty as it is, so the area is drawn once more.
    rcDrawing = joined(rcDrawing, rcDirty);
    // Areas asked for while a pass yields gather in rcDirty for the next round. rcDrawing is
    // replaced only after repaint returns, so a pass cut short leaves its area for the restarted
    // task.
    while (!rcDrawing.isNull()) {
        layOutIfDue();
        repaint(rcDrawing);
        rcDrawing = std::exchange(rcDirty, {});
    }
}

void DrawingPane::layOutIfDue() {
    // Emptied before the call, so a layout that restarts this task is not due again for the same
    // size.
    if (!rcLayout.isNull()) layout(std::exchange(rcLayout, {}));
}

void DrawingPane::repaint(zRect area) {
    const zDisplayLock window = windowDisplay.lock();
    zBitmap bitmap = bitmapCache.acquire(area.size(), windowDisplay);
    {
        zMemoryDisplay buffer(windowDisplay, bitmap);
        // Puts the area's corner at the bitmap's origin: for an area at (40, 30), content at (45,
        // 32) lands on pixel (5, 2).
        SetWindowOrgEx(buffer.lock(), area.left, area.top, nullptr);
        draw(buffer, area, &DrawingPane::selectScreenPalette);

        // The marks come off only now, so they stay on the window while the drawing above yields.
        hideOverlay();
        const PaletteSelection palette = selectScreenPalette(windowDisplay);
        windowDisplay.copyFrom(buffer, area, area.topLeft());
        showOverlay();
    }
    bitmapCache.release(std::move(bitmap));
}

void DrawingPane::draw(zDisplay& target, const zRect& area, PaletteChoice selectPalette) {
    const PaletteSelection palette = (this->*selectPalette)(target);
    drawContent(target, area);
}

// Printing and copying

zMetafile DrawingPane::recordPicture(PaletteChoice selectPalette) {
    layOutIfDue();
    // Text is measured on the window.
    const zDisplayLock window = windowDisplay.lock();
    zMetafileDisplay recorder(windowDisplay);
    draw(recorder, recorder.visibleArea(), selectPalette);
    return recorder.finish();
}

void DrawingPane::printTask() {
    if (isPrinting() || !ppPrintSetup || !*ppPrintSetup) return;
    // A copy, since the recording may yield and the slot may change meanwhile.
    const zPrinterSettings settings = **ppPrintSetup;
    picture = recordPicture(&DrawingPane::selectPrinterPalette);
    if (!picture) return;

    const zWindow* mainWindow = zApp::instance().mainWindow();
    zPrintable& printable = *this;
    pPrintJob = std::make_unique<zPrintJob>(printable, settings, "PRINT",
                                            mainWindow ? mainWindow->title() : "");
}

void DrawingPane::printPage(zDisplay& printer, const zRect& /*band*/) {
    const zDisplayLock lock = printer.lock();
    const zSize millimetres{printer.capability(HORZSIZE), printer.capability(VERTSIZE)};
    const zRect place =
        fitPicture(picture.size(), pageMargins.apply(printer.visibleArea(), millimetres));
    if (place.isNull()) return;
    const PaletteSelection palette = selectPrinterPalette(printer);
    picture.play(printer, place);
}

void DrawingPane::onPrintJobEnded() {
    // The job plays the picture, so it goes first; isPrinting then answers false and a new print
    // can start.
    pPrintJob.reset();
    picture = {};
}

void DrawingPane::copyTask() {
    // The clipboard is left alone until both are complete.
    zMetafile recorded = recordPicture(&DrawingPane::selectClipboardPalette);
    zBitmap bitmap = windowDisplay.makeBitmap(clientRect().size());
    {
        zMemoryDisplay canvas(windowDisplay, bitmap);
        draw(canvas, canvas.visibleArea(), &DrawingPane::selectClipboardPalette);
    }

    const zWindow* mainWindow = zApp::instance().mainWindow();
    zClipboard clipboard(mainWindow ? *mainWindow : *this);
    if (!clipboard.clear()) return;
    clipboard.put(std::move(recorded));
    clipboard.put(std::move(bitmap));
}
