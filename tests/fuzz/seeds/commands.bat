cd "/fields/100%% grass/"
"/fields/100%% grass/lorv" sample.prj
Pause
Del tempbat.bat
