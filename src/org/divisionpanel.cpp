/*
 * Wraps a NamePanel that does the boxes' work. This widget keeps the form and the two ids and
 * re-emits NamePanel's signals as its own. attach must run before start, because start calls
 * through m_names, which is null until attach.
 */
#include "org/divisionpanel.h"

#include "org/divisionnames.h"
#include "org/orgstore.h"
#include "ui/app.h"
#include "ui/namepanel.h"

#include "ui_divisionpanel.h"

namespace org {

DivisionPanel::DivisionPanel(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DivisionPanel>())
{
    m_ui->setupUi(this);
}

DivisionPanel::~DivisionPanel() = default;

void DivisionPanel::attach(ui::App& app)
{
    // A second attach trips this assertion in debug builds.
    Q_ASSERT(!m_names);
    // The NamePanel is made a child of this widget, so Qt deletes it with the panel. It is given
    // m_divisionId and m_departmentId, the members that divisionId() and departmentId() return.
    m_names =
        new ui::NamePanel(app, std::make_unique<DivisionNames>(app.db()),
                          {m_ui->deptgr_cbx, m_ui->dept_cbx, m_ui->add_deptgr, m_ui->edit_deptgr,
                           m_ui->del_deptgr, m_ui->add_dept, m_ui->edit_dept, m_ui->del_dept},
                          divisionPanelSetup(), m_divisionId, m_departmentId, this);
    // These are signal-to-signal connections, so NamePanel's choices are forwarded to the host
    // unchanged.
    connect(m_names, &ui::NamePanel::upperChosen, this, &DivisionPanel::divisionChanged);
    connect(m_names, &ui::NamePanel::lowerChosen, this, &DivisionPanel::departmentChanged);
    // Both deletes move the staff of what they delete to the orphan id.
    connect(m_names, &ui::NamePanel::upperRemoved, this, &DivisionPanel::staffMoved);
    connect(m_names, &ui::NamePanel::lowerRemoved, this, &DivisionPanel::staffMoved);
}

void DivisionPanel::start() { m_names->start(); }

} // namespace org
