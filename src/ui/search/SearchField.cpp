#include "ui/search/SearchField.h"

#include "search/SearchIndex.h"
#include "ui/search/SearchResultList.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>

SearchField *SearchField::addTo(QMainWindow *window)
{
    QMenuBar *bar = window->menuBar();
    const int designed = bar->sizeHint().height();
    auto *field = new SearchField(window);
    // The menu bar's letters, fully hinted. With Qt's default hinting,
    // drawing these letters at this size changed where Qt 6.4 later put
    // the right-aligned numbers of chart artwork drawn from SVG, by a
    // fraction of a pixel (a font cache effect); fully hinted, the field's
    // glyphs are cached apart and every chart is drawn alike.
    QFont font = bar->font();
    font.setHintingPreference(QFont::PreferFullHinting);
    field->setFont(font);
    // The window is not laid out yet: its width is the designed client area's.
    const QWidget *client = window->centralWidget();
    const int width = client ? std::max(client->minimumWidth(), client->sizeHint().width()) : window->width();
    // Beside the menus, which keep their room (whatever their language).
    const int menus = bar->sizeHint().width();
    field->m_size = QSize(std::clamp(width - menus - 8, 90, 240), designed);
    bar->setCornerWidget(field, Qt::TopRightCorner);
    // The menu bar adds a margin around its corner: the field gives it up,
    // so that the bar keeps its height and nothing under it moves.
    const int grown = bar->sizeHint().height() - designed;
    if (grown > 0)
        field->m_size.setHeight(std::max(12, designed - grown));
    field->setFixedSize(field->m_size);
    field->updateGeometry();

    auto *find = new QShortcut(QKeySequence::Find, window);
    connect(find, &QShortcut::activated, field, [field] {
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    });
    return field;
}

SearchField::SearchField(QMainWindow *window)
    : QLineEdit(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("txtSearch"));
    retranslate();
    connect(this, &QLineEdit::textChanged, this, &SearchField::search);
}

SearchResultList *SearchField::results()
{
    // Made at the first search: a window that is never searched pays for
    // the field only.
    if (!m_results) {
        m_results = new SearchResultList(m_window);
        m_results->hide();
        connect(m_results, &SearchResultList::resultClicked, this, &SearchField::openRow);
    }
    return m_results;
}

SearchField::~SearchField() = default;

void SearchField::retranslate()
{
    setPlaceholderText(tr("Search ailments, reflex points and goals"));
    // The field is narrower than its hint at the menu bar's designed size.
    setToolTip(placeholderText());
    setAccessibleName(tr("Search"));
    setAccessibleDescription(tr("Lists the ailments and goals whose names, reflex points, "
                                "steps or effects begin with the words typed"));
}

void SearchField::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The catalogue now reads in another language: so must its index
        // and the results shown.
        retranslate();
        search::SearchIndex::dropCatalogue();
        if (m_results)
            search(text());
    }
}

QSize SearchField::sizeHint() const
{
    // The menu bar places its corner by the size hint.
    return m_size.isValid() ? m_size : QLineEdit::sizeHint();
}

QSize SearchField::minimumSizeHint() const
{
    // And takes its own minimum height from the corner's minimum: a line
    // edit's own would make the bar taller than designed.
    return m_size.isValid() ? m_size : QLineEdit::minimumSizeHint();
}

void SearchField::search(const QString &text)
{
    if (text.trimmed().isEmpty()) {
        if (m_results) {
            m_results->hide();
            m_results->clear();
        }
        return;
    }
    results()->showResults(search::SearchIndex::catalogue().find(text));
    showResults();
}

void SearchField::showResults()
{
    if (results()->count() == 0 || !hasFocus())
        return;
    // Under the field, reaching left into the window, inside it.
    const QPoint below = mapTo(m_window, QPoint(width(), height() + 2));
    const int width = std::min(m_window->width() - 8, std::max(this->width(), 380));
    const int left = std::max(4, below.x() - width);
    const int room = m_window->height() - below.y() - 4;
    results()->setGeometry(left, below.y(), width, std::min(room, results()->contentHeight()));
    results()->raise();
    results()->show();
}

void SearchField::openRow(int row)
{
    const search::Result *result = results()->resultAt(row);
    if (!result)
        return;
    const search::Method method = result->method;
    const int position = result->position;
    if (method == search::Method::Reflexology)
        emit ailmentChosen(position);
    else
        emit goalChosen(position);
}

bool SearchField::event(QEvent *event)
{
    // While there is a search, its keys are the field's, before the
    // window's shortcuts (Enter and Escape press a button in the result
    // window).
    if (event->type() == QEvent::ShortcutOverride && !text().isEmpty()) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Up:
        case Qt::Key_Down:
            event->accept();
            return true;
        default:
            break;
        }
    }
    return QLineEdit::event(event);
}

void SearchField::keyPressEvent(QKeyEvent *event)
{
    if (text().isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const int row = results()->currentRow() < 0 && event->key() == Qt::Key_Down
                            ? results()->firstResultRow()
                            : results()->nextResultRow(event->key() == Qt::Key_Down ? 1 : -1);
        if (row >= 0) {
            results()->setCurrentRow(row);
            results()->scrollToItem(results()->item(row));
        }
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        openRow(results()->currentRow() >= 0 ? results()->currentRow() : results()->firstResultRow());
        break;
    case Qt::Key_Escape:
        clear();
        break;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void SearchField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (!text().trimmed().isEmpty())
        showResults();
}

void SearchField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (m_results)
        m_results->hide();
}
