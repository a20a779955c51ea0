#pragma once

// The results of a search, as the search field lists them: a heading for
// each method ("Reflexology", "Shiatsu"), then its results, each with its
// name and, below it, why it matched; the matched words are bold. When
// nothing matches, one line says so. The list never takes the focus: the
// search field keeps it and moves the current row.

#include "search/SearchIndex.h"

#include <QListWidget>

class SearchResultList : public QListWidget
{
    Q_OBJECT

public:
    explicit SearchResultList(QWidget *parent = nullptr);

    // Lists these results; a note instead when there are none.
    void showResults(const QList<search::Result> &results);

    // The result shown in a row; nullptr for a heading or the note.
    const search::Result *resultAt(int row) const;
    // The row of the next (step 1) or the previous (step -1) result from
    // the current one; the current row when there is none.
    int nextResultRow(int step) const;
    // The row of the first result; -1 when there is none.
    int firstResultRow() const;

    // The height that shows every row, without scrolling.
    int contentHeight() const;

signals:
    void resultClicked(int row);

private:
    QList<search::Result> m_results;
};
