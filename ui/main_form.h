#pragma once

#include "setup/main_doc.h"
#include "ui/command_table.h"
#include "ui/view_contract.h"

#include <memory>

class CRunningBattle;
class CSpinArrows;
class Object;
class ObjectList;
class Unit;
class UnitList;
class wxCheckBox;
class wxChoice;
class wxListBox;
class wxPanel;
class wxTextCtrl;

// The sides of the battle, in the order the form's command pairs name them.
enum ArmySide { SIDE_ATTACKERS, SIDE_DEFENDERS };

// The unit design form (template 102): the design unit with its items, skills, combat
// spell, "Behind" and name in the upper half, the two armies with their buildings, the
// terrain, the file commands and "Run Battle!" in the lower half. It edits the
// document's set-up in place. The controls and commands are made in main_form.cpp, the
// fields exchanged in main_form_fields.cpp, the design area handled in main_form_unit.cpp,
// the army area in main_form_army.cpp and the file commands in main_form_files.cpp.
class CMainForm : public CFormView {
public:
    CMainForm();
    ~CMainForm() override;
    CMainForm(const CMainForm&) = delete;
    CMainForm& operator=(const CMainForm&) = delete;

    /// The form's update: takes the document's containers and settings again and
    /// refills every box and both army lists; nothing while the form is detached.
    void RefreshFromDocument();
    /// Reads the fields from the controls and hands every setting to the document;
    /// nothing while the form is detached.
    void StoreSettings() override;
    /// True when the amount box held a whole number and every field was read.
    bool ReadFields();
    /// Shows every field in its control.
    void WriteFields();

    void OnUpdate(wxView* sender, wxObject* hint) override;
    /// Cancels a battle being fought and waits for its end; nothing is kept of it.
    void StopWork() override;
    /// True while a battle is being fought on its worker thread.
    bool BattleRunning() const { return running != nullptr; }

    // --- files chosen elsewhere (the command line); the File menu's commands end here too
    /// "Open Battle File" with the path given: the form then shows whatever the document
    /// holds, also after a failed read. True when the file was read.
    bool OpenBattleFile(const std::string& path);
    /// "Load Unit" with the path given. True when the unit was read.
    bool LoadUnitFile(const std::string& path);

    // --- what the user sees, for the shell and the tests
    /// The settings fields as the form holds them now.
    const FormFields& Fields() const { return fields; }
    /// The list box of one side's army.
    wxListBox* ArmyList(ArmySide side) const { return side == SIDE_ATTACKERS ? attackerList : defenderList; }

    // --- army list queries
    /// The unit or building of the selected entry of the side's list; nullptr when nothing
    /// or a blank line is selected.
    ADynListElem* SelectedOwner(ArmySide side) const;
    /// SelectedOwner when it is a unit, else nullptr.
    Unit* SelectedUnit(ArmySide side) const;
    /// SelectedOwner when it is a building, else nullptr.
    Object* SelectedBuilding(ArmySide side) const;

private:
    // --- building the form (main_form.cpp)
    void CreateControls(wxPanel* panel) override;
    /// Points the form at the document's design unit and armies.
    void TakeContainers(CMainDoc& doc);
    void BindControlEvents(wxPanel* panel);
    /// Widens the drop-down lists' columns and the army lists to what GTK's font needs.
    void WidenToFit(wxPanel* panel);

    // --- fields (main_form_fields.cpp)
    /// ReadFields for a handler that only reads (a failure shows its message itself).
    void ReadFieldsQuietly();

    // --- the one way the form shows a change (main_form_fields.cpp)
    // The parts of the form that show the document, in the order they are shown again.
    enum FormPart : unsigned {
        PART_SKILLS = 1 << 0,       // the skill box ("Can Study" follows the unit's men and skills)
        PART_SPELLS = 1 << 1,       // the combat spell box
        PART_DESCRIPTION = 1 << 2,  // the design unit's description
        PART_NAME = 1 << 3,         // the name box and "Behind"
        PART_ITEMS = 1 << 4,        // the item box (its filters)
        PART_BUILDINGS = 1 << 5,    // the building box
        PART_TERRAIN = 1 << 6,      // the terrain box
        PART_ATTACKERS = 1 << 7,    // the attackers, numbered and listed again
        PART_DEFENDERS = 1 << 8,    // the defenders, the same
        PART_DESIGN_UNIT = PART_SKILLS | PART_SPELLS | PART_DESCRIPTION | PART_NAME,
        PART_ALL = (1 << 9) - 1,
    };
    /// Shows the given parts again from the document, then repaints the form.
    void ShowParts(unsigned parts);
    /// Ends a command that changed the set-up: the document notes the change (which
    /// arms the autosave) and the parts that show it are shown again.
    void SetUpChanged(unsigned parts);
    /// The army part of a side.
    static unsigned ArmyPart(ArmySide side) { return side == SIDE_ATTACKERS ? PART_ATTACKERS : PART_DEFENDERS; }

    // --- design area (main_form_unit.cpp)
    void FillItemBox();
    void FillSkillBox();
    void FillCombatSpellBox();
    void ShowDescription();
    void ShowNameAndBehind();
    bool ItemShown(int row) const;
    bool SkillShown(int row) const;

    void OnItemChosen();
    void OnSkillChosen();
    void OnMonthsChosen();
    void OnAmountChanged();
    void OnCombatSpellChosen();
    void OnCombatSpellPicked();
    void OnUnitNameChanged();
    void OnBehindClicked();
    void OnItemFilterClicked();
    void OnSkillFilterClicked();

    void OnAddItem();
    void OnRemoveItem();
    void OnStudy();
    void OnForget();
    void OnClearUnit();

    // --- army area (main_form_army.cpp)
    struct Army {
        wxListBox* list;
        UnitList* units;
        ObjectList* objects;
    };
    Army ArmyOf(ArmySide side) const;
    void FillArmyList(ArmySide side);
    void FillTerrainBox();
    void FillBuildingBox();
    void Renumber(ArmySide side);

    void OnTerrainChosen();
    void OnBuildingChosen();

    template <ArmySide side> void OnAddUnit();
    template <ArmySide side> void OnCopyToDesign();
    template <ArmySide side> void OnMoveToDesign();
    template <ArmySide side> void OnDelete();
    template <ArmySide side> void OnClear();
    template <ArmySide side> void OnBuilding();
    // --- "Run Battle" (main_form_battle.cpp)
    void OnRunBattle();
    /// Keeps the battle the worker fought, or tells why there was none.
    void FinishBattle();
    void OnEstimateOdds();  // ui/odds_command.cpp
    void OnExit();

    template <ArmySide side> bool HasSelectedUnit() const { return SelectedUnit(side) != nullptr; }
    template <ArmySide side> bool HasSelectedOwner() const { return SelectedOwner(side) != nullptr; }
    template <ArmySide side> bool HasLooseUnits() const;
    bool CanAddDesignUnit() const;
    bool CanRunBattle() const;

    // --- file commands (main_form_files.cpp)
    void OnOpenBattleFile();
    void OnSaveBattleFile();
    void OnLoadUnit();
    void OnSaveUnit();
    void OnLoadReport();

    // --- units from the report (main_form_report.cpp)
    void OnUnitsFromReport();
    bool HasReportUnits() const;

    static const CommandRow<CMainForm> commands[];

    // Fields exchanged with the controls and the document's settings.
    FormFields fields;
    std::string unitName;  // mirrors the design unit's name
    bool behind = false;   // mirrors the design unit's FLAG_BEHIND

    // The document's containers, taken again at every refresh.
    Unit* designUnit = nullptr;
    UnitList* attackerUnits = nullptr;
    UnitList* defenderUnits = nullptr;
    ObjectList* attackerObjects = nullptr;
    ObjectList* defenderObjects = nullptr;

    // Controls, owned by the form as child windows.
    wxChoice* itemBox = nullptr;
    wxChoice* skillBox = nullptr;
    wxChoice* monthsBox = nullptr;
    wxChoice* spellBox = nullptr;
    wxChoice* terrainBox = nullptr;
    wxChoice* buildingBox = nullptr;
    wxTextCtrl* amountBox = nullptr;
    wxTextCtrl* nameBox = nullptr;
    wxTextCtrl* buildingNameBox = nullptr;
    CSpinArrows* amountArrows = nullptr;
    wxCheckBox* behindBox = nullptr;
    wxCheckBox* runesBox = nullptr;
    wxCheckBox* skillChecks[SKILL_FILTER_BOXES] = {};
    wxCheckBox* itemChecks[ITEM_FILTER_BOXES] = {};
    wxListBox* descriptionList = nullptr;
    wxListBox* attackerList = nullptr;
    wxListBox* defenderList = nullptr;

    // The battle being fought on its worker thread; nullptr when none.
    std::unique_ptr<CRunningBattle> running;
};
