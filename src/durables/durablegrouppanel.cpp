#include "durables/durablegrouppanel.h"

#include "durables/durablenames.h"
#include "durables/durablestore.h"
#include "ui/app.h"
#include "ui/namepanel.h"

#include "ui_durablegrouppanel.h"

namespace durables {

DurableGroupPanel::DurableGroupPanel(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DurableGroupPanel>())
{
    m_ui->setupUi(this);
}

DurableGroupPanel::~DurableGroupPanel() = default;

void DurableGroupPanel::attach(ui::App& app, std::function<bool()> mayChange)
{
    Q_ASSERT(!m_names);
    m_names = new ui::NamePanel(app, std::make_unique<DurableNames>(app.db()),
                                {m_ui->durgr_cbx, m_ui->durtype_cbx, m_ui->add_durgr,
                                 m_ui->edit_durgr, m_ui->del_durgr, m_ui->add_durtype,
                                 m_ui->edit_durtype, m_ui->del_durtype},
                                durablePanelSetup(std::move(mayChange)), m_groupId, m_typeId, this);
    connect(m_names, &ui::NamePanel::upperChosen, this, &DurableGroupPanel::groupChanged);
    connect(m_names, &ui::NamePanel::lowerChosen, this, &DurableGroupPanel::typeChanged);
    connect(m_names, &ui::NamePanel::upperRemoved, this, &DurableGroupPanel::groupDeleted);
    connect(m_names, &ui::NamePanel::lowerRemoved, this, &DurableGroupPanel::typeDeleted);
}

void DurableGroupPanel::start() { m_names->start(); }

} // namespace durables
