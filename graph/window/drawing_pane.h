#pragma once

#include <memory>

#include "core/task.h"
#include "framework/metafile.h"
#include "framework/pane.h"
#include "framework/print_job.h"
#include "graph/palette.h"
#include "graph/window/bitmap_cache.h"

/// Where the main frame keeps the printer that has been chosen.
using PrintSetupSlot = const std::unique_ptr<zPrinterSettings>*;

/// A window that draws in the background and off the screen, and prints and copies itself.
///
/// Repainting, printing and copying are tasks, and drawing the content may yield. So whatever
/// changes or replaces anything that the content is drawn from calls scheduleRepaint: a drawing
/// that is under way then never comes back from its yield, and begins again.
class DrawingPane : public zPane, private zPrintable {
public:
    DrawingPane(zWindow& parent, const zSizer& sizer, DWORD style = 0);
    ~DrawingPane() override;

    /// Both post a task, and answer false when there is one already.
    bool print() { return Task::post(printBody()); }
    bool copyToClipboard() { return Task::post(copyBody()); }

    /// The slot is read whenever a print starts.
    void setPrintSetup(PrintSetupSlot slot) { ppPrintSetup = slot; }
    bool isPrinting() const { return pPrintJob != nullptr; }

    /// Restarts a repaint that is pending or running, and a print or copy that is being drawn.
    /// Called from one of those tasks, it does not return.
    void scheduleRepaint();
    /// What was left to draw is drawn with the next repaint.
    void cancelRepaint() { Task::abandon(repaintBody()); }
    bool isRepainting() { return Task::exists(repaintBody()); }

    zDisplay& display() { return windowDisplay; }

protected:
    /// Draws what lies in the area. It may yield.
    virtual void drawContent(zDisplay& target, const zRect& area) = 0;
    /// Places the content in a client area of a new size.
    virtual void layout(const zRect& client) = 0;

    /// Marks that are drawn straight on the window are taken off it while it is being covered.
    virtual void hideOverlay() {}
    virtual void showOverlay() {}

    virtual PaletteSelection selectScreenPalette(zDisplay& target) { return {target, nullptr}; }
    virtual PaletteSelection selectPrinterPalette(zDisplay& target) {
        return selectScreenPalette(target);
    }
    virtual PaletteSelection selectClipboardPalette(zDisplay& target) {
        return selectScreenPalette(target);
    }

    void onSize(const zSizeEvent& event) override;
    void onPaint(const zRect& area) override;

private:
    using PaletteChoice = PaletteSelection (DrawingPane::*)(zDisplay&);

    TaskBody repaintBody() { return {this, &DrawingPane::repaintTask}; }
    TaskBody printBody() { return {this, &DrawingPane::printTask}; }
    TaskBody copyBody() { return {this, &DrawingPane::copyTask}; }

    void repaintTask();
    void printTask();
    void copyTask();

    void layOutIfDue();
    void repaint(zRect area);
    void draw(zDisplay& target, const zRect& area, PaletteChoice selectPalette);
    zMetafile recordPicture(PaletteChoice selectPalette);

    void printPage(zDisplay& printer, const zRect& band) override;
    bool endPrint() override { return false; }
    void onPrintJobEnded() override;

    /// The client area that the content has yet to be laid out for.
    zRect rcLayout;
    /// What has been asked for and not yet been taken on by a pass.
    zRect rcDirty;
    /// What a pass has taken on and not yet put on the screen.
    zRect rcDrawing;
    zWindowDisplay windowDisplay{*this};
    BitmapCache bitmapCache;

    PrintSetupSlot ppPrintSetup = nullptr;
    /// What the print job prints.
    zMetafile picture;
    std::unique_ptr<zPrintJob> pPrintJob;
};
