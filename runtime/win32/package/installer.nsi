; The installer of both games for Windows, for one user and without administrator
; rights: the programs in a folder of the user's own, a Start-menu entry for each game,
; and an entry in Apps & features that removes them again. make_installer.cmake runs
; makensis on it with these defines:
;   VERSION  the version, MAJOR.MINOR.PATCH
;   OUTFILE  the installer to write
;   ICON     the program icon (.ico), which the installer and its uninstaller carry too
;   FILES    a script that defines the macros InstallFiles and UninstallFiles over the
;            files that the games ship, in a fixed order
; The same inputs make the same bytes: no file times are stored, and nothing else that
; changes between builds goes in.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
SetDateSave off
RequestExecutionLevel user
ManifestDPIAware true
ManifestSupportedOS all

!define PRODUCT "Kestrafel and Bindolay"
!define PUBLISHER "WORBLANDEX"
; The package's name, as the zip and the Debian package have it.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\worblandex-games"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PUBLISHER}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; An installed version is replaced where it is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipDirectoryWhenInstalled
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} ProductName "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} FileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} ProductVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} FileDescription "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} LegalCopyright "Copyright 2026 ${PUBLISHER}"

!include "${FILES}"

; An upgrade goes into the folder of the installed version, so the folder is not asked.
Function SkipDirectoryWhenInstalled
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
        Abort
    ${EndIf}
FunctionEnd

Section
    ; The installed version's own uninstaller removes what that version installed, so
    ; that a file this one no longer ships does not stay behind. Run in place (_?=), it
    ; is waited for and leaves itself, which WriteUninstaller then replaces.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\uninstall.exe"
        ExecWait '"$0\uninstall.exe" /S _?=$0'
    ${EndIf}

    SetOutPath "$INSTDIR"
    !insertmacro InstallFiles
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\Kestrafel.lnk" "$INSTDIR\kestrafel.exe" "" \
        "$INSTDIR\kestrafel.exe" 0
    CreateShortcut "$SMPROGRAMS\Bindolay.lnk" "$INSTDIR\bindolay.exe" "" \
        "$INSTDIR\bindolay.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kestrafel.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KiB, of every installed file.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Removes exactly what the install made; a folder goes only if nothing else is in it.
Section Uninstall
    Delete "$SMPROGRAMS\Kestrafel.lnk"
    Delete "$SMPROGRAMS\Bindolay.lnk"
    !insertmacro UninstallFiles
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; The user's own programs folder, which the install made if it was not there.
    RMDir "$LOCALAPPDATA\Programs"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; And the user's list of them, which the install made if it was not there.
    DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
SectionEnd
