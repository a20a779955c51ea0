// Time taken by the search: one keystroke in the search field, with the
// search over both catalogues and the update of the result list (painting
// follows later, once per frame, as for any widget); and making the index,
// which happens once, at the first search. Medians through Qt Test's
// benchmark output.

#include "BenchSupport.h"
#include "TestMain.h"
#include "TestServices.h"

#include "app/Navigator.h"
#include "search/SearchIndex.h"
#include "ui/search/SearchResultList.h"
#include "ui/windows/MainWindow.h"

#include <QElapsedTimer>
#include <QLineEdit>

namespace {

constexpr int kRuns = 200;

} // namespace

class BenchSearch : public QObject
{
    Q_OBJECT

private slots:
    void keystroke();
    void buildIndex();
};

void BenchSearch::keystroke()
{
    TestServices fakes;
    Navigator navigator(fakes.services);
    navigator.start();
    MainWindow *main = navigator.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    auto *field = control<QLineEdit>(main, "txtSearch");
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    search::SearchIndex::catalogue(); // made once, measured below

    // Queries typed a letter at a time: many results, few, none.
    const QStringList queries{QStringLiteral("head"), QStringLiteral("neck pain"), QStringLiteral("stomach"),
                              QStringLiteral("relieves stress"), QStringLiteral("zebra")};
    QList<double> samples;
    for (int run = 0; samples.size() < kRuns * 10; ++run) {
        for (const QString &query : queries) {
            field->clear();
            for (QChar c : query) {
                QElapsedTimer timer;
                timer.start();
                QTest::keyClick(field, c.toLatin1());
                samples << timer.nsecsElapsed() / 1e6;
            }
            QCoreApplication::processEvents(); // the list paints, unmeasured
        }
    }
    QVERIFY(control<SearchResultList>(main, "lstSearchResults")->count() > 0);
    reportMedian(samples);
}

void BenchSearch::buildIndex()
{
    QList<double> samples;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        search::SearchIndex index;
        samples << timer.nsecsElapsed() / 1e6;
        QVERIFY(!index.find(u"neck").isEmpty());
    }
    reportMedian(samples);
}

ZANTOR_TEST_MAIN(BenchSearch)
#include "bench_search.moc"
