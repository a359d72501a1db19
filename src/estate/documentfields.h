#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class DocumentFields;
}

namespace estate {

// The boxes of one title document as typed: its number (trimmed), the area in rai, ngan
// and square wah, and the appraised value.
struct DocumentEntry {
    QString number;
    QString rai;
    QString ngan;
    QString tarangwa;
    QString price;
};

// The boxes of one title document, shared by the add and the edit window.
class DocumentFields : public QWidget {
    Q_OBJECT
public:
    explicit DocumentFields(QWidget* parent = nullptr);
    ~DocumentFields() override;

    DocumentEntry entry() const;
    void setEntry(const DocumentEntry& entry);

private:
    std::unique_ptr<Ui::DocumentFields> m_ui;
};

} // namespace estate
