/*
 * Builds the name panel's setup for durable goods. Groups are the upper level and types the lower,
 * each with its own titles, prompts and refusal texts for adding and renaming, plus the panel's
 * flags and the caller's pane check.
 */
#include "durables/durablenames.h"

namespace durables {

ui::NamePanel::Setup durablePanelSetup(std::function<bool()> mayChange)
{
    using Panel = ui::NamePanel;
    Panel::Setup s;
    // Designated initializers must name the members in their declared order, and any member left
    // out takes its default member initializer or an empty value.
    s.upper = {
        .addTitle = QStringLiteral("เพิ่มรายชื่อกลุ่มครุภัณฑ์"),
        .addPrompt = QStringLiteral("กลุ่มครุภัณฑ์"),
        .added = {QStringLiteral("กรุณากรอกชื่อกลุ่มครุภัณฑ์"),
                  QStringLiteral("ชื่อกลุ่มครุภัณฑ์มีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้"),
                  QStringLiteral("พบชื่อกลุ่มข้อมูลที่ระบบ ไม่สามารถทำรายการได้")},
        .renameTitle = QStringLiteral("แก้ไขรายชื่อกลุ่มครุภัณฑ์"),
        .renamePrompt = QStringLiteral("กลุ่มครภัณฑ์"),
        .renamed = {QStringLiteral("กรุณากรอกชื่อกลุ่มครุภัณฑ์"),
                    QStringLiteral("ชื่อกลุ่มครุภัณฑ์มีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้"),
                    QStringLiteral("พบชื่อกลุ่มข้อมูลในฐานข้อมูล ไม่สามารถทำรายการได้")},
        .renameUnchosen = QStringLiteral("กรุณาเลือกลุ่มครุภัณฑ์"),
        .unchosen = QStringLiteral("กรุณาเลือกกลุ่มวัสดุ"),
    };
    s.lower = {
        .addTitle = QStringLiteral("เพิ่มรายชื่อประเภทครุภัณฑ์"),
        .addPrompt = QStringLiteral("ประเภทครุภัณฑ์"),
        .added = {QStringLiteral("กรุณากรอกชื่อประเภทครุภัณฑ์"),
                  QStringLiteral("ชื่อประเภทครุภัณฑ์มีความยาวเกิน 30 ตัวอักษร ไม่สามารถทำรายการได้"),
                  QStringLiteral("พบชื่อประเภทครุภัณฑ์นี้ในฐานข้อมูล ไม่สามารถทำรายการได้")},
        .renameTitle = QStringLiteral("แก้ไขรายชื่อประเภทวัสดุ"),
        .renamePrompt = QStringLiteral("ประเภทวัสดุ"),
        .renamed = {QStringLiteral("กรุณากรอกชื่อประเภทวัสดุ"),
                    QStringLiteral("ชื่อประเภทครุภัณฑ์มีความยาวมากกว่า 30 ตัวอักษร ไม่สามารถทำรายการได้"),
                    QStringLiteral("พบประเภทครุภัณฑ์ที่ระบุในฐานข้อมูล ไม่สามารถทำรายการได้")},
        .renameUnchosen = QStringLiteral("กรุณาเลือกประเภทวัสดุ"),
        .unchosen = QStringLiteral("กรุณาเลือกประเภทวัสดุ"),
    };
    // Adds and renames leave the pane alone; choosing and deleting write it first.
    s.asks = Panel::AskOnChoose | Panel::AskOnDelete;
    // Moved in, so the setup holds the function the caller passed; per the header, it writes what
    // was typed in the window's pane.
    s.mayChange = std::move(mayChange);
    s.startWithFirst = true;
    s.addedLowerEmpties = true;
    // A new type's name is unique over all groups; a renamed one within its group.
    s.lowerRenamedWithinUpper = true;
    s.upperUnchosen = Panel::Unchosen::Tell;
    s.lowerUnchosen = Panel::Unchosen::Tell;
    return s;
}

} // namespace durables
