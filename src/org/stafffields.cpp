/*
 * Fills and reads a panel of name, phone and position boxes and two linked boxes for division and
 * department. attach must run once before anything else, since the store and the app that reports
 * errors are set only there. The chosen ids live in m_divisionId and m_departmentId: the show
 * functions set them with the lists, and choosing a name in either box looks its id up again.
 */
#include "org/stafffields.h"

#include "data/values.h"
#include "ui/app.h"
#include "ui/namecombo.h"

#include "ui_stafffields.h"

namespace org {

StaffFields::StaffFields(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::StaffFields>())
{
    m_ui->setupUi(this);
    connect(m_ui->gr_cbx, &ui::NameCombo::changed, this, &StaffFields::chooseDivision);
    connect(m_ui->dept_cbx, &ui::NameCombo::changed, this, &StaffFields::chooseDepartment);
}

StaffFields::~StaffFields() = default;

void StaffFields::attach(ui::App& app)
{
    // A second attach is a programming error; the store is built once on the app's connection.
    Q_ASSERT(!m_app);
    m_app = &app;
    m_store.emplace(app.db());
}

StaffEntry StaffFields::entry() const
{
    return {data::cleanText(m_ui->emp_name->text()), data::cleanText(m_ui->phone->text()),
            data::cleanText(m_ui->emp_post->text())};
}

void StaffFields::setEntry(const StaffEntry& e)
{
    const std::pair<QLineEdit*, QString> boxes[] = {
        {m_ui->emp_name, e.name}, {m_ui->phone, e.phone}, {m_ui->emp_post, e.position}};
    for (const auto& [box, text] : boxes) {
        box->setText(text);
        box->setCursorPosition(0);
    }
}

void StaffFields::showFirstDivision()
{
    m_ui->gr_cbx->clearAll();
    m_ui->dept_cbx->clearAll();
    const QList<Unit> divisions = m_store->divisions();
    // With no divisions, value(0) gives an empty Unit, so the id and the box text are both empty;
    // the same holds for departments below.
    m_divisionId = divisions.value(0).id;
    m_ui->gr_cbx->setNames(namesOf(divisions));
    m_ui->gr_cbx->setText(divisions.value(0).name);
    const QList<Unit> departments = m_store->departmentsOf(m_divisionId);
    m_departmentId = departments.value(0).id;
    m_ui->dept_cbx->setNames(namesOf(departments));
    m_ui->dept_cbx->setText(departments.value(0).name);
}

void StaffFields::showDivision(const QString& divisionId, const QString& departmentId)
{
    // The ids are kept as given, without checking that the division or department still exists.
    m_divisionId = divisionId;
    m_departmentId = departmentId;
    m_ui->gr_cbx->clearAll();
    m_ui->dept_cbx->clearAll();
    m_ui->gr_cbx->setNames(namesOf(m_store->divisions()));
    m_ui->dept_cbx->setNames(namesOf(m_store->departmentsOf(divisionId)));
    m_ui->gr_cbx->setText(m_store->divisionName(divisionId));
    m_ui->dept_cbx->setText(m_store->departmentName(departmentId));
}

void StaffFields::chooseDivision()
{
    m_app->handle([&] {
        m_divisionId = m_store->divisionIdNamed(m_ui->gr_cbx->text());
        // No department of the division is chosen, and none of another one stays.
        m_departmentId.clear();
        m_ui->dept_cbx->clearAll();
        m_ui->dept_cbx->setNames(namesOf(m_store->departmentsOf(m_divisionId)));
    });
}

void StaffFields::chooseDepartment()
{
    // Looked up within m_divisionId, so it depends on chooseDivision or a show function having set
    // the division first.
    m_app->handle(
        [&] { m_departmentId = m_store->departmentIdNamed(m_ui->dept_cbx->text(), m_divisionId); });
}

} // namespace org
