#pragma once
// The owner-drawn lists and grids of the degree explorer: one delegate per
// drawing rule. A line's text is its display text; list headings that are not
// marked by their text carry the role RolEncabezado.
//
//   DelegadoLista         a heading on colorRosa with white text (the community
//                         list on the all-degrees road; the degree list, whose
//                         other lines show the bullet image)
//   DelegadoRamas         the branch list: 40-pixel rows, branch image and name
//   DelegadoNotas         the marks grid: "-" maroon bold, " < " bullet
//   DelegadoSeleccion     the selection list: "-" maroon, "<" bullet

#include <QImage>
#include <QList>
#include <QStyledItemDelegate>

#include <functional>

// Item role of a list line that is a heading (bool).
inline constexpr int RolEncabezado = Qt::UserRole + 1;

// Granate (maroon) and marino (navy) of the lists.
inline const QColor kGranate{0x80, 0x00, 0x00};
inline const QColor kMarino{0x00, 0x00, 0x80};

// A heading on colorRosa with white text, when `activo()` says so (plain
// otherwise); with `vineta` set, every other line shows the bullet and its text
// 20 pixels in.
class DelegadoLista final : public QStyledItemDelegate {
public:
    DelegadoLista(QColor rosa, QImage vineta, std::function<bool()> activo, QObject* padre = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;

private:
    QColor m_rosa;
    QImage m_vineta;
    std::function<bool()> m_activo;
};

// Branch list: image imagenes[indices[row]] at x + 10, text at (x + 65, y + 10).
class DelegadoRamas final : public QStyledItemDelegate {
public:
    DelegadoRamas(QList<QImage> imagenes, QList<int> indices, QObject* padre = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;

private:
    QList<QImage> m_imagenes;
    QList<int> m_indices;
};

// Marks grid: a cell beginning "-" maroon and bold; " < " the bullet at x + 2 and
// the text from the fourth character at x + 20; others at x + 2.
class DelegadoNotas final : public QStyledItemDelegate {
public:
    explicit DelegadoNotas(QImage vineta, QObject* padre = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;

private:
    QImage m_vineta;
};

// Selection list: "-" maroon; "<" the bullet at x + 2 and the text from the
// second character at x + 20.
class DelegadoSeleccion final : public QStyledItemDelegate {
public:
    explicit DelegadoSeleccion(QImage vineta, QObject* padre = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;

private:
    QImage m_vineta;
};
