/*
 * Prints a document one step per idle call. onIdle() passes the current step to take(), which
 * carries it out and answers the next one; a failure or a cancel leads to Done. Two pages take
 * eight calls, the last of which ends the document and tells the printable.
 */
#include "framework/print_job.h"

#include "framework/app.h"
#include "framework/control.h"

zPrintJob::zPrintJob(zPrintable& printable, const zPrinterSettings& settings,
                     const char* dialogResource, std::string title)
    : pPrintable(&printable),
      printer(settings),
      szTitle(std::move(title)),
      progress(zApp::instance().mainWindow(), dialogResource),
      cancelHandler(progress.addControlHandler(IDCANCEL, [this] { bCancelled = true; })),
      idleHandler(zApp::instance().addIdleHandler([this] {
          onIdle();
          return false;
      })),
      awake(zApp::instance().keepAwake()) {
    for (const ProgressText id : {TITLE_TEXT, PAGE_TEXT, BAND_TEXT}) {
        // Kept because showProgress() overwrites the control: a label "Page" becomes "Page 3", and
        // later "Page 4".
        labels[id] = zControl(progress, id).text();
    }
    showProgress(TITLE_TEXT, szTitle);
    // Without a device context the dialog stays hidden, and the first idle step ends the job.
    if (printer.lock()) progress.show();
}

zPrintJob::~zPrintJob() {
    // This does nothing to a document that has ended.
    AbortDoc(printer.lock());
}

void zPrintJob::onIdle() {
    // A driver may ask the user something, and the job may be deleted in the meantime.
    const std::weak_ptr<const void> life = idleHandler;
    const zDisplayLock keptOpen = printer.lock();
    const Step next = bCancelled ? Step::Done : take(nextStep);
    // Past a deletion no member may be touched, so nextStep is stored after this test.
    if (life.expired()) return;

    nextStep = next;
    if (next == Step::Done) {
        // The registrations go first, because the printable may delete the job in the call below.
        idleHandler.reset();
        awake.reset();
        pPrintable->onPrintJobEnded();
    }
}

zPrintJob::Step zPrintJob::take(Step step) {
    const zDisplayLock context = printer.lock();
    switch (step) {
        case Step::StartDocument: {
            // A local copy, which lasts even if the job is deleted while StartDocA() runs.
            const std::string title = szTitle;
            const DOCINFOA document{sizeof document, title.c_str(), nullptr, nullptr, 0};
            return context && StartDocA(context, &document) > 0 ? Step::StartPage : Step::Done;
        }
        case Step::StartPage:
            showProgress(PAGE_TEXT, std::to_string(++nPage));
            return StartPage(context) > 0 ? Step::PrintBand : Step::Done;
        case Step::PrintBand:
            // Windows cuts a page into bands behind our back: to us it is one.
            showProgress(BAND_TEXT, "1");
            pPrintable->printPage(printer, printer.visibleArea());
            return Step::EndPage;
        case Step::EndPage: {
            // Asked before EndPage(), during which the job may be deleted and pPrintable with it.
            const Step next = pPrintable->endPrint() ? Step::StartPage : Step::EndDocument;
            return EndPage(context) > 0 ? next : Step::Done;
        }
        case Step::EndDocument: EndDoc(context); break;
        case Step::Done: break;
    }
    return Step::Done;
}

void zPrintJob::showProgress(ProgressText id, const std::string& detail) {
    SetDlgItemTextA(progress.handle(), id, (labels[id] + " " + detail).c_str());
}
