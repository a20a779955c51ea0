#pragma once

// The search field in the corner of a window's menu bar (txtSearch) and the
// list of its results (lstSearchResults), which lies over the window under
// the field while there is something to show and the field has the focus.
// The designed controls stay where they are.
//
// Keys: Ctrl+F reaches the field from anywhere in the window; typing lists
// the matches at once; Up and Down move through them; Enter (or a click)
// opens one, Enter with none chosen the first; Escape clears the search.
// With the field empty, Enter and Escape go on to the window as designed.
//
// Opening a result only tells which entry was chosen; the window opens it
// as its own lookup does.

#include <QLineEdit>

class QMainWindow;
class SearchResultList;

class SearchField : public QLineEdit
{
    Q_OBJECT

public:
    // A field in the corner of the window's menu bar, as high as the menu
    // bar was designed, and Ctrl+F to reach it.
    static SearchField *addTo(QMainWindow *window);

    explicit SearchField(QMainWindow *window);
    ~SearchField() override;

    // The list of results, under the field.
    SearchResultList *results();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The picker position of the ailment or goal chosen among the results.
    void ailmentChosen(int position);
    void goalChosen(int position);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void retranslate();
    void search(const QString &text);
    void openRow(int row);
    void showResults();

    QMainWindow *m_window;
    SearchResultList *m_results = nullptr;
    QSize m_size; // in the menu bar
};
