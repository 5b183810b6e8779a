* Regression in R.
BEGIN PROGRAM R.
# it's R: no periods needed
dat <- casedata.GetCases(variables = c("a", "b"))

fit <- lm(b ~ a, data = dat)
  
print(summary(fit))
end program
IGRAPH /VIEWNAME='Scatterplot' /X1=VAR(a) TYPE=SCALE /Y=VAR(b) TYPE=SCALE /SCATTER.
