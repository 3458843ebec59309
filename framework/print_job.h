#pragma once

#include "framework/dialog.h"
#include "framework/printer.h"

/// What a print job prints.
class zPrintable {
public:
    /// Draws the part of the current page that lies in the band, in device units.
    virtual void printPage(zDisplay& printer, const zRect& band) = 0;
    /// The page is complete. Answers whether another follows.
    virtual bool endPrint() = 0;
    /// The job is over, be it printed, cancelled or failed. It may be deleted in this call.
    virtual void onPrintJobEnded() = 0;

protected:
    ~zPrintable() = default;
};

/// Prints a document step by step in idle time, from its making on. Deleting it cancels what is
/// left of it, without a word to the printable.
class zPrintJob {
public:
    /// The texts of the progress dialog, to which the job adds the title and the numbers. Its
    /// IDCANCEL button cancels the job.
    enum ProgressText { TITLE_TEXT = 101, PAGE_TEXT, BAND_TEXT };

    zPrintJob(zPrintable& printable, const zPrinterSettings& settings, const char* dialogResource,
              std::string title);
    ~zPrintJob();
    zPrintJob(const zPrintJob&) = delete;
    zPrintJob& operator=(const zPrintJob&) = delete;

private:
    enum class Step { StartDocument, StartPage, PrintBand, EndPage, EndDocument, Done };

    void onIdle();
    /// Answers the step to take next.
    Step take(Step step);
    void showProgress(ProgressText id, const std::string& detail);

    zPrintable* pPrintable;
    zPrinterDisplay printer;
    std::string szTitle;
    zDialog progress;
    std::map<ProgressText, std::string> labels;
    Step nextStep = Step::StartDocument;
    int nPage = 0;
    bool bCancelled = false;
    zRegistration cancelHandler;
    zRegistration idleHandler;
    zRegistration awake;
};
