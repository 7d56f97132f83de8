; Kalvedo's installer for Windows 10 and 11.
;
; A teacher without administrator rights installs for themself, into
; %LOCALAPPDATA%\Programs\Kalvedo; run by an administrator it installs for
; everyone, into Program Files. Either way: a Start-menu entry, an entry
; under "Aplikacije in funkcije" and an uninstaller.
;
; School IT, silently:  kalvedo-<version>-setup.exe /S [/AllUsers | /CurrentUser]
; and to remove it:     "<folder>\uninstall.exe" /S
;
; make_packages.sh passes VERSION, OUTFILE, ICON, SIZE_KB and the lists of
; files to install and to remove (INSTALL_LIST, UNINSTALL_LIST).
; A 64-bit installer for a 64-bit program: it runs where Kalvedo runs.
Target amd64-unicode
SetCompressor /SOLID lzma

!define APP_NAME "Kalvedo"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalvedo"

Name "${APP_NAME}"
OutFile "${OUTFILE}"
BrandingText "${APP_NAME} ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP_NAME}"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\kalvedo.exe"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Slovenian"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_SLOVENIAN} "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=${LANG_SLOVENIAN} "FileDescription" "Namestitev programa ${APP_NAME}"
VIAddVersionKey /LANG=${LANG_SLOVENIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SLOVENIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SLOVENIAN} "CompanyName" "${APP_NAME}"
VIAddVersionKey /LANG=${LANG_SLOVENIAN} "LegalCopyright" "© ${APP_NAME}"

Function .onInit
  ; A folder given with /D= stays chosen; MultiUser would put its own.
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_INIT
  StrCmp $0 "" +2
    StrCpy $INSTDIR $0
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Kalvedo"
  SetOutPath "$INSTDIR"
  !include "${INSTALL_LIST}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\kalvedo.exe" "" "$INSTDIR\kalvedo.exe" 0

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${APP_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kalvedo.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${APP_NAME}.lnk"
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only once it is empty: never what the user put there.
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
